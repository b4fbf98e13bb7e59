// The quiz's four question pictures, frames of the sprite sheet. A teacher's question bank names
// one by its number; a question that names none takes them in turn, as the shipped library does.
#pragma once

#include <string>

constexpr int kQuizPictureCount = 4;

// The frame of picture 1 to 4: "Question-1.png" to "Question-4.png".
std::string quizPictureFrame(int number);

// 1 to 4 for the frame of one of the four pictures, 0 for any other name.
int quizPictureNumber(const std::string& frame);

// The picture of the question at this position (1 for the first) whose bank names none: 1, 2,
// 3, 4, 1, 2 and so on.
int quizPictureInTurn(int position);
