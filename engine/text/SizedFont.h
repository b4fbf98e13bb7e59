// A font family at one pixel size: its line height and its glyphs, each drawn by the first of
// the family's faces that has the character. Glyphs are rasterised once and kept.
#pragma once

#include <SDL_ttf.h>

#include <unordered_map>
#include <vector>

#include "text/FontResolver.h"

namespace cocos2d {

class FontCache;

// One character's coverage bitmap, placed relative to the pen position on the line's top edge.
struct Glyph {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> alpha;  // width x height, rows top-down
};

// A family at one size: its line height and its glyphs, each from the first face that has it.
class SizedFont {
public:
    // primary: the family's first face at this size; outline > 0 draws every glyph heavy.
    SizedFont(const FontResolver::Family& family, FontCache& cache, int pixelSize, int outline,
              TTF_Font* primary);

    // The primary face's cell height: ascent + descent.
    int lineHeight() const { return _lineHeight; }
    const Glyph& glyph(char32_t character);

private:
    Glyph render(char32_t character);

    const FontResolver::Family& _family;  // weak: owned by the resolver
    FontCache& _cache;                    // weak
    int _pixelSize = 0;
    int _outline = 0;
    int _lineHeight = 0;
    int _ascent = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace cocos2d
