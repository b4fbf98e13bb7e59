// The one way the game writes a number into a text: the countdown, narration and quiz feedback.
#pragma once

#include <string>

// General notation with 6 significant digits, no trailing zeros or point, exponent form below
// 1e-4 or from 1e6 up: what a default-state output string stream writes (60, 12.5, 56.7001).
std::string formatNumber(double value);
