// The one owner of an SDL texture: nothing else destroys one. Engine-internal, no counterpart
// in the original API.
#pragma once

#include <SDL.h>

#include <memory>

namespace cocos2d {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

}  // namespace cocos2d
