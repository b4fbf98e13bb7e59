// A picture's RGBA8 bytes together with what frees them, so that a texture can take over a
// decoder's own buffer instead of copying it.
#pragma once

#include <functional>
#include <memory>

namespace cocos2d {

using PixelBuffer = std::unique_ptr<unsigned char[], std::function<void(unsigned char*)>>;

}  // namespace cocos2d
