// The television's pick of its next question.
#pragma once

#include "state/QuizEntry.h"

// A question from GameState::questions at rand() modulo their number; the same one may come
// twice in a row. Null when the library is empty.
const QuizEntry* drawQuestion();
