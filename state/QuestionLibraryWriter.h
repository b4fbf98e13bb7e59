// Writes questions as the library file the game reads ("QuestionLib.que"), laid out as the
// shipped library is: a GBK XML document, one element a line, two spaces of indent a level.
#pragma once

#include <string>
#include <vector>

#include "state/QuizEntry.h"

// The library's bytes. Texts are written as they stand (GBK), with '&', '<' and '>' escaped so
// that the game's parse gives them back unchanged.
std::string writeQuestionLibrary(const std::vector<QuizEntry>& questions);
