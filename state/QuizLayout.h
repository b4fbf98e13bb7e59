// Where the quiz screen puts its question and options, and in which fonts: the screen lays
// itself out by these, and the question library check measures every text against them.
#pragma once

#include "state/TextFace.h"

namespace QuizLayout {

// The screen the quiz is laid out on (the window, no design resolution).
constexpr int kScreenWidth = 480;

// The question's picture, centred on the screen.
constexpr float kPictureScale = 1.3f;

// The question wraps, left and top aligned, in a box of this share of the screen width by
// kQuestionBoxHeight, its bottom-left corner at (kQuestionX, kQuestionY); lines that do not fit
// are cut off.
constexpr double kQuestionBoxWidthShare = 0.6;
constexpr float kQuestionBoxHeight = 130;
constexpr float kQuestionX = 70;
constexpr float kQuestionY = 422;
constexpr const char* kQuestionFont = kTextFace;
constexpr float kQuestionFontSize = 30;

// The options stand one line each, centred in a column from kFirstOptionY downwards, in the
// menu items' font: the engine's default face at the size the room sets before the quiz opens.
constexpr float kFirstOptionY = 422;
constexpr float kOptionSpacing = 55;
constexpr const char* kOptionFont = "Marker Felt";
constexpr float kOptionFontSize = 24;

// The exit item, below the options.
constexpr float kExitOffsetY = -250;

// As many options as stand above the exit; a question needs at least two to be a question.
constexpr int kMinOptions = 2;
constexpr int kMaxOptions = 5;
static_assert(kOptionSpacing * (kMaxOptions - 1) < -kExitOffsetY,
              "the last option overlaps the exit");
static_assert(kOptionSpacing * kMaxOptions >= -kExitOffsetY, "a further option would fit");

}  // namespace QuizLayout
