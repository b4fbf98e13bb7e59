// Rasterises system-font text for labels, as the original engine's Device does with the
// platform's text renderer, with an outline and a shadow drawn around it on request. Leaves out
// the shadow's blur, and the accelerometer and display queries.
#pragma once

#include <string>
#include <vector>

#include "base/TextAlignment.h"
#include "base/Types.h"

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
    // Effects, drawn around the box as overhang: an outline ring of outlineSize pixels (0: none)
    // and a hard shadow moved by the offset in pixels (x right, y up). With either one on, the
    // letters are drawn in fillColor and every effect in its own colour, alpha included.
    Color3B fillColor = Color3B::WHITE;
    int outlineSize = 0;
    Color4B outlineColor = Color4B::BLACK;
    bool shadowEnabled = false;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;
    Color4B shadowColor = Color4B::BLACK;

    bool hasEffect() const { return outlineSize > 0 || shadowEnabled; }
};

// RGBA8, rows top-down, straight alpha. Without effects: white, alpha = coverage, exactly the
// box. With effects: coloured, and larger than the box by the effects' overhang; the box's
// top-left corner is at (boxLeft, boxTop).
struct TextImage {
    int width = 0;
    int height = 0;
    int boxLeft = 0;
    int boxTop = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    std::vector<unsigned char> data;
};

class Device {
public:
    // Without a box: as wide as the widest line, lines x line height tall, '\n' starting lines.
    // With a width W: wrapped to W and exactly W wide; as tall as the box height when it is
    // set (text aligned inside it, or cut at its bottom), else as the wrapped text. That is the
    // box; effects draw around it. False (and an empty image) for empty text or when no font
    // can be opened.
    static bool getTextureDataForText(const std::string& utf8Text, const FontDefinition& font,
                                      TextImage& image);
};

}  // namespace cocos2d
