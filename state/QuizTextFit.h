// Whether a text fits where the quiz draws it, measured with the game's own fonts and line
// breaking against the quiz's layout (state/QuizLayout.h). The fonts are found through the font
// aliases of the current directory, so it must be the game's resources directory.
#pragma once

#include <string>

#include "state/QuizLayout.h"

class QuizTextFit {
public:
    // The quiz's sizes in whole pixels, as the engine measures text.
    static constexpr int kQuestionBoxWidth =
        static_cast<int>(QuizLayout::kScreenWidth * QuizLayout::kQuestionBoxWidthShare);
    static constexpr int kQuestionBoxHeight = static_cast<int>(QuizLayout::kQuestionBoxHeight);
    static constexpr int kQuestionFontSize = static_cast<int>(QuizLayout::kQuestionFontSize);
    static constexpr int kOptionFontSize = static_cast<int>(QuizLayout::kOptionFontSize);
    static constexpr int kScreenWidth = QuizLayout::kScreenWidth;

    // The height the UTF-8 question takes, wrapped in the question box; -1 when no face opens.
    static int questionHeight(const std::string& utf8);
    // The width of the UTF-8 option on its one line; -1 when no face opens.
    static int optionWidth(const std::string& utf8);
};
