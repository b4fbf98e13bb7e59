// One question of the television quiz, as read from the question library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Strings hold the library file's bytes unchanged (GBK texts); the quiz converts them for display.
struct QuizEntry {
    int32_t tag = 0;                   // the question's number in the file; nothing reads it
    std::string imageName;             // sprite frame name of the question's picture
    std::string text;                  // the question
    std::vector<std::string> options;  // answers in display order
    int32_t answer = 0;                // 0-based index into options; may lie outside it
};
