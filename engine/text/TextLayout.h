// Line breaking and placement of system-font text, independent of any font: lines break at
// '\n', and, inside a wrapping width, after spaces and between CJK characters (never before
// closing punctuation, never after opening punctuation, inside a Latin word only when that word
// alone is wider than the line).
#pragma once

#include <string>
#include <vector>

#include "base/TextAlignment.h"

namespace cocos2d {

struct TextLine {
    size_t begin = 0;  // first character
    size_t end = 0;    // one past the last drawn character (trailing spaces left out)
    int width = 0;     // in pixels
};

class TextLayout {
public:
    // advances[i] is the width of text[i]; maxWidth 0 means no wrapping. '\r' is ignored.
    static std::vector<TextLine> breakLines(const std::u32string& text,
                                            const std::vector<int>& advances, int maxWidth);
    // Where a line of this width starts inside a box of boxWidth.
    static int lineOffset(TextHAlignment alignment, int boxWidth, int lineWidth);
    // Where the text block starts inside a box of boxHeight; a block taller than the box starts
    // at the top (and is clipped at the bottom).
    static int blockOffset(TextVAlignment alignment, int boxHeight, int textHeight);
    static bool isCjk(char32_t c);
};

}  // namespace cocos2d
