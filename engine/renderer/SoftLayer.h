// Soft triangles (smoke, glows) drawn into a layer of a quarter of the resolution each way, over
// the part of the picture they cover, and blended back scaled up. Engine-internal, no
// counterpart in the original API.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "renderer/SdlTexturePtr.h"

namespace cocos2d {

class SoftLayer {
public:
    // The renderer is weak: it outlives the layer.
    explicit SoftLayer(SDL_Renderer* renderer);

    // Draws count vertices (target pixels, from the top-left) through the layer onto the current
    // target; drawScaled draws them into the layer with the given copies scaled down. False, and
    // nothing drawn, when the renderer cannot give a layer.
    bool draw(const SDL_Vertex* vertices, size_t count,
              const std::function<void(const SDL_Vertex*)>& drawScaled);

private:
    // Makes the layer for a target of this size; false if the renderer cannot.
    bool prepare(int width, int height);
    // The layer's region, read back and brought to straight alpha in _straight; false when it
    // cannot be read.
    bool straighten(const SDL_Rect& region);

    SDL_Renderer* _renderer;  // weak
    SdlTexturePtr _layer;
    // Where the renderer has no premultiplied blend (the software one), the layer's pixels are
    // brought back to straight alpha in this texture and blended from it.
    SdlTexturePtr _straight;
    bool _premultiplied = false;
    std::vector<SDL_Vertex> _vertices;   // reused each frame
    std::vector<std::uint32_t> _pixels;  // reused each frame
};

}  // namespace cocos2d
