// A picture's RGBA8 bytes together with what frees them, so that a texture can take over a
// decoder's own buffer instead of copying it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace cocos2d {

using PixelBuffer = std::unique_ptr<unsigned char[], std::function<void(unsigned char*)>>;

// A new buffer for a width x height picture, its bytes not yet set.
inline PixelBuffer makePixelBuffer(int width, int height) {
    return PixelBuffer(
        new unsigned char[static_cast<size_t>(width) * static_cast<size_t>(height) * 4],
        std::default_delete<unsigned char[]>());
}

}  // namespace cocos2d
