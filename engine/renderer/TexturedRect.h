// Recognises two triangles that only show an upright rectangle of a texture, so that the SDL
// renderer can copy it (fast on every backend) instead of rasterising triangles (slow in SDL's
// software renderer). An engine-internal helper with no counterpart in the original API.
#pragma once

#include <SDL.h>

#include <cstddef>

namespace cocos2d {

class TexturedRect {
public:
    // True when the six vertices cover an axis-aligned rectangle whose texture coordinates run
    // along the same axes (mirrored allowed) over whole texels, in one colour.
    bool initWithTriangles(const SDL_Vertex* vertices, size_t count, int textureWidth,
                           int textureHeight);

    const SDL_Rect& getSource() const { return _source; }
    const SDL_FRect& getTarget() const { return _target; }
    SDL_RendererFlip getFlip() const { return _flip; }
    const SDL_Color& getColor() const { return _color; }

private:
    SDL_Rect _source{};
    SDL_FRect _target{};
    SDL_RendererFlip _flip = SDL_FLIP_NONE;
    SDL_Color _color{};
};

}  // namespace cocos2d
