/*
 * Picks the television's next question; the empty check keeps the modulo from dividing by zero.
 */
#include "state/QuestionDraw.h"

#include <cstdlib>

#include "state/GameState.h"

const QuizEntry* drawQuestion() {
    if (GameState::questions.empty()) {
        return nullptr;
    }
    const auto index = static_cast<unsigned>(std::rand()) % GameState::questions.size();
    return GameState::questions[index].get();
}
