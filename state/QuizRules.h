// What an answer on the television is worth: the quiz applies these, the room's help panel
// states them.
#pragma once

constexpr double kRightAnswerBonus = 12.5;
constexpr double kWrongAnswerPenalty = 3.3;
