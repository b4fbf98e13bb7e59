// Opened TrueType faces at pixel sizes, and the glyphs drawn with them, kept for the life of the
// process so that re-rendering a changing text (the countdown, ten times a second) opens no file
// and rasterises only characters it has not seen before.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "text/FontResolver.h"
#include "text/SizedFont.h"

namespace cocos2d {

class FontCache {
public:
    static FontCache* getInstance();

    // The family (UTF-8 or GBK name) with an em height of pixelSize pixels; its line height is
    // the face's full cell (ascent + descent) at that size. Null when no face can be opened.
    SizedFont* font(const std::string& familyName, int pixelSize);
    // The face opened with an em height of pixelSize pixels; outline > 0 gives the outlined
    // variant. Null (logged once) when the file cannot be opened.
    TTF_Font* face(const FontFace& face, int pixelSize, int outline = 0);

    ~FontCache();

private:
    FontCache();
    using FontPtr = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;
    bool _ready = false;
    std::map<std::tuple<std::string, int, int, int>, FontPtr> _faces;
    std::map<std::pair<std::string, int>, std::unique_ptr<SizedFont>> _sized;
};

}  // namespace cocos2d
