/*
 * Maps between the quiz's picture numbers and their frame names.
 */
#include "state/QuizPictures.h"

std::string quizPictureFrame(int number) {
    return "Question-" + std::to_string(number) + ".png";
}

int quizPictureNumber(const std::string& frame) {
    for (int number = 1; number <= kQuizPictureCount; ++number) {
        if (frame == quizPictureFrame(number)) {
            return number;
        }
    }
    return 0;
}

// Positions start at 1: position 5 gives 4 % 4 + 1 = 1.
int quizPictureInTurn(int position) {
    return (position - 1) % kQuizPictureCount + 1;
}
