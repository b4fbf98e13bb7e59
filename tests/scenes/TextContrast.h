// How readable a label is where the game shows it: the WCAG 2 contrast of its letters against
// what lies right around them, measured on the driver's shots.
//
// Method: three shots of one still frame (the director paused), the label's letters drawn white,
// then black, then as the game draws them. Where white and black differ a pixel is letter, by
// that much (its coverage, whatever lies under it); letter pixels are those covered nine tenths
// or more, and their colour is taken from the game's shot. Around the letters are the pixels not
// covered at all within two pixels (a disc) of a pixel covered half or more: an outline or
// shadow drawn there counts as what the letters are read against, as does the picture. Each
// such pixel gives a contrast ratio with the letters' mean luminance; the figure is the first
// percentile of these, the contrast that 99 in 100 of the pixels right around the letters reach
// (a stray pixel of the picture does not decide it).
#pragma once

#include <string>

#include "cocos2d.h"
#include "tests/support/DriverSession.h"

struct TextContrast {
    double ratio = 0;   // the first percentile
    double least = 0;   // for the record: the lowest
    double median = 0;  // and the middle
    int letterPixels = 0;
    int aroundPixels = 0;
};

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const cocos2d::Color4B& colour);
// (lighter + 0.05) / (darker + 0.05): 1 to 21.
double contrastRatio(double luminanceA, double luminanceB);

// Measures the shown label on the session's running scene; pauses the director to hold the
// frame still and leaves it paused. The label's colour is restored.
TextContrast measureTextContrast(DriverSession& session, cocos2d::Label* label);
