/*
 * Rasterises and keeps the glyphs of one font family at one pixel size. glyph() looks a code point
 * up in _glyphs and, on a miss, calls render. render asks the resolver which of the family's faces
 * draws the character, fetches that face at this size from the cache, renders it as white blended
 * coverage and copies out its alpha. With an outline, render merges a second rendering from the
 * outlined face with the body. The line height and ascent come from the primary face when the
 * object is built.
 */
#include "text/SizedFont.h"

#include <algorithm>
#include <memory>

#include "text/FontCache.h"

namespace cocos2d {

namespace {

// Coverage of a rendered surface, copied out as 8-bit alpha.
std::vector<unsigned char> alphaOf(SDL_Surface* surface) {
    // Each pixel is read as a 32-bit word and the alpha is isolated with the format's own mask and
    // shift; rows start pitch bytes apart, which can be more than w pixels' worth.
    std::vector<unsigned char> alpha(static_cast<size_t>(surface->w) *
                                     static_cast<size_t>(surface->h));
    const Uint32 mask = surface->format->Amask;
    const Uint8 shift = surface->format->Ashift;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            alpha[static_cast<size_t>(y * surface->w + x)] =
                static_cast<unsigned char>((row[x] & mask) >> shift);
        }
    }
    return alpha;
}

}  // namespace

SizedFont::SizedFont(const FontResolver::Family& family, FontCache& cache, int pixelSize,
                     int outline, TTF_Font* primary)
    : _family(family),
      _cache(cache),
      _pixelSize(pixelSize),
      _outline(outline),
      _lineHeight(TTF_FontHeight(primary)),
      _ascent(TTF_FontAscent(primary)) {}

const Glyph& SizedFont::glyph(char32_t character) {
    auto it = _glyphs.find(character);
    if (it != _glyphs.end()) {
        return it->second;
    }
    // A failed or empty render is stored too, so each character is rendered at most once; the
    // returned reference survives later insertions because unordered_map keeps element references
    // valid across rehashing.
    return _glyphs.emplace(character, render(character)).first->second;
}

Glyph SizedFont::render(char32_t character) {
    Glyph glyph;
    if (character < 0x20 || _family.faces.empty()) {
        return glyph;
    }
    const FontFace& face = _family.faces[FontResolver::getInstance()->faceFor(_family, character)];
    TTF_Font* body = _cache.face(face, _pixelSize);
    if (body == nullptr) {
        return glyph;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A nonzero return means no metrics, and the glyph stays empty with advance 0.
    if (TTF_GlyphMetrics32(body, character, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return glyph;
    }
    // One outline width is added to the advance: advance 10 with outline 2 gives 12.
    glyph.advance = advance + _outline;
    const SDL_Color white{255, 255, 255, 255};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> bodySurface(
        TTF_RenderGlyph32_Blended(body, character, white), &SDL_FreeSurface);
    if (!bodySurface) {
        return glyph;  // a space or an empty glyph
    }
    // A substitute face sits on the primary face's baseline.
    const int baselineShift = _ascent - TTF_FontAscent(body);
    // Example: primary ascent 14 and substitute ascent 12 give top 2, moving the substitute down 2
    // pixels onto the primary baseline.
    glyph.top = baselineShift;
    glyph.width = bodySurface->w;
    glyph.height = bodySurface->h;
    glyph.alpha = alphaOf(bodySurface.get());

    TTF_Font* outlined = _outline > 0 ? _cache.face(face, _pixelSize, _outline) : nullptr;
    if (outlined == nullptr) {
        return glyph;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> outlineSurface(
        TTF_RenderGlyph32_Blended(outlined, character, white), &SDL_FreeSurface);
    if (!outlineSurface) {
        return glyph;
    }
    // The outline is the body grown by _outline on every side; merge the two coverages.
    Glyph heavy;
    heavy.advance = glyph.advance;
    heavy.left = -_outline;
    heavy.top = baselineShift - _outline;
    // The bitmap is at least the body grown by _outline on each side: a 6x9 body with outline 2
    // needs 10x13, even when the outline surface is smaller.
    heavy.width = std::max(outlineSurface->w, glyph.width + 2 * _outline);
    heavy.height = std::max(outlineSurface->h, glyph.height + 2 * _outline);
    heavy.alpha.assign(static_cast<size_t>(heavy.width) * static_cast<size_t>(heavy.height), 0);
    std::vector<unsigned char> ring = alphaOf(outlineSurface.get());
    // The outline ring is copied in at the bitmap's top-left corner.
    for (int y = 0; y < outlineSurface->h; ++y) {
        for (int x = 0; x < outlineSurface->w; ++x) {
            heavy.alpha[static_cast<size_t>(y * heavy.width + x)] =
                ring[static_cast<size_t>(y * outlineSurface->w + x)];
        }
    }
    // The body goes _outline pixels right and down from the ring's origin, and each pixel keeps
    // the stronger of the two coverages.
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            unsigned char& target =
                heavy.alpha[static_cast<size_t>((y + _outline) * heavy.width + x + _outline)];
            target = std::max(target, glyph.alpha[static_cast<size_t>(y * glyph.width + x)]);
        }
    }
    return heavy;
}

}  // namespace cocos2d
