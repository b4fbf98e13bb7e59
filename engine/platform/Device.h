// Rasterises system-font text for labels, as the original engine's Device does with the
// platform's text renderer. Leaves out the original's stroke, shadow and fill-colour options
// (labels tint the white text instead), and the accelerometer and display queries.
#pragma once

#include <string>
#include <vector>

#include "base/TextAlignment.h"

namespace cocos2d {

// What to draw with: family as the game names it (UTF-8 or GBK), size in pixels of the font's
// em (character) height, and an optional box (0 = none) that text wraps and is aligned in.
struct FontDefinition {
    std::string fontName;
    int fontSize = 0;
    int dimensionWidth = 0;
    int dimensionHeight = 0;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
};

// RGBA8, rows top-down: white, alpha = coverage (straight alpha).
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> data;
};

class Device {
public:
    // Without a box: as wide as the widest line, lines x line height tall, '\n' starting lines.
    // With a width W: wrapped to W and exactly W wide; as tall as the box height when it is
    // set (text aligned inside it, or cut at its bottom), else as the wrapped text. False (and
    // an empty image) for empty text or when no font can be opened.
    static bool getTextureDataForText(const std::string& utf8Text, const FontDefinition& font,
                                      TextImage& image);
};

}  // namespace cocos2d
