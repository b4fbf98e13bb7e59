// The SDL copies of a renderer's textures: uploaded on first use and again when a texture's
// version changes, handed back to the texture when another renderer takes it or the store goes,
// and kept as orphans while a kept frame still draws a texture that is gone. Engine-internal,
// no counterpart in the original API.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "renderer/SdlTexturePtr.h"

namespace cocos2d {

class Texture2D;

class TextureStore {
public:
    // An uploaded texture: the SDL copy (null when the upload failed) and its size in pixels.
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // The renderer is weak: it outlives the store. stillDrawn says whether the kept frame draws
    // an SDL texture, which then outlives its Texture2D until dropOrphans().
    TextureStore(SDL_Renderer* renderer, std::function<bool(const SDL_Texture*)> stillDrawn);
    // A texture whose only copy is here gets its pixels back, so that another renderer can
    // draw it.
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The texture's SDL copy, uploaded if missing or out of date; a failed upload gives a null
    // texture and is tried again on the next call.
    Uploaded upload(Texture2D* texture);
    // The SDL textures of textures already gone, which only the kept frame still needed.
    void dropOrphans();

private:
    class Handle;
    // A texture's handle leaves the list when the texture goes.
    void forget(Handle* handle);
    // Reads the handle's SDL texture back into the Texture2D it came from.
    void handOver(Handle& handle);

    SDL_Renderer* _renderer;  // weak
    std::function<bool(const SDL_Texture*)> _stillDrawn;
    std::set<Handle*> _handles;  // weak: owned by their textures
    std::vector<SdlTexturePtr> _orphans;
    // Uploaded textures can be read back, so their Texture2D needs no copy of its own.
    bool _keepsOnlyCopy;
};

}  // namespace cocos2d
