/*
 * Caches for the process both opened faces, keyed by file, index, size and outline, and sized
 * fonts, keyed by family name and size. font resolves the family through FontResolver and opens
 * its first face. It then builds a SizedFont from the cache, that face and an outline width for
 * emboldened families. face opens each key at most once.
 */
#include "text/FontCache.h"

#include "base/Log.h"

namespace cocos2d {

namespace {

// Heavy faces get an outline under the body, thicker for large text.
int outlineFor(int pixelSize) {
    // A 48-pixel font gets a 3-pixel outline, a 24-pixel one 2.
    return pixelSize >= 48 ? 3 : 2;
}

}  // namespace

FontCache* FontCache::getInstance() {
    static FontCache instance;
    return &instance;
}

FontCache::FontCache() {
    // If SDL_ttf was already started it is not started again.
    _ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!_ready) {
        log("fonts: cannot start the font renderer: %s", TTF_GetError());
    }
}

FontCache::~FontCache() {
    // Sized fonts were built on face pointers owned by _faces, so they go first, and TTF_Quit
    // comes only after every font is closed.
    _sized.clear();
    _faces.clear();
    if (_ready) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::face(const FontFace& face, int pixelSize, int outline) {
    if (!_ready || pixelSize <= 0) {
        return nullptr;
    }
    const auto key = std::make_tuple(face.file, face.index, pixelSize, outline);
    auto it = _faces.find(key);
    if (it != _faces.end()) {
        return it->second.get();
    }
    FontPtr font(TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index), &TTF_CloseFont);
    if (!font) {
        log("fonts: cannot open %s: %s", face.file.c_str(), TTF_GetError());
    } else {
        TTF_SetFontOutline(font.get(), outline);
    }
    // A failed open is stored too, as null, so later calls return null without reopening the file
    // or logging again.
    return _faces.emplace(key, std::move(font)).first->second.get();
}

SizedFont* FontCache::font(const std::string& familyName, int pixelSize) {
    const auto key = std::make_pair(familyName, pixelSize);
    auto it = _sized.find(key);
    if (it != _sized.end()) {
        return it->second.get();
    }
    const FontResolver::Family& family = FontResolver::getInstance()->family(familyName);
    TTF_Font* primary = family.faces.empty() ? nullptr : face(family.faces.front(), pixelSize);
    if (primary == nullptr) {
        // Not cached, so a later call resolves again, but it finds the null face already in
        // _faces.
        return nullptr;
    }
    auto sized = std::make_unique<SizedFont>(family, *this, pixelSize,
                                             family.embolden ? outlineFor(pixelSize) : 0, primary);
    return _sized.emplace(key, std::move(sized)).first->second.get();
}

}  // namespace cocos2d
