/*
 * Keeps a renderer's SDL copy of each Texture2D it draws, through a Handle that the texture owns
 * and the store lists weakly. upload creates the SDL texture when it is missing, belongs to
 * another store or has another size. It refreshes the copy when the versions differ, and where
 * render targets work the Texture2D then drops its pixels. handOver reads a copy back through a
 * render target, both for the store's destructor and for a second store that takes the texture. A
 * handle destroyed with its texture calls forget, which keeps the SDL texture as an orphan while
 * the kept frame still draws it.
 */
#include "renderer/TextureStore.h"

#include <utility>

#include "base/Log.h"
#include "base/Macros.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

class TextureStore::Handle : public Texture2D::Handle {
public:
    Handle(TextureStore* store, SdlTexturePtr sdlTexture, Texture2D* picture)
        : owner(store), texture(std::move(sdlTexture)), source(picture) {}
    // Runs when the texture dies or gets a new handle; a null owner means the store has gone and
    // there is no list to leave.
    ~Handle() override {
        if (owner) {
            owner->forget(this);
        }
    }

    TextureStore* owner;  // weak; null once the store (and with it the texture) is gone
    SdlTexturePtr texture;
    Texture2D* source;  // weak: the texture owns this handle
    // Texture versions start at 1, so a new handle's 0 forces the first upload.
    unsigned int version = 0;
    int width = 0;
    int height = 0;
};

TextureStore::TextureStore(SDL_Renderer* renderer,
                           std::function<bool(const SDL_Texture*)> stillDrawn)
    : _renderer(renderer),
      _stillDrawn(std::move(stillDrawn)),
      _keepsOnlyCopy(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

TextureStore::~TextureStore() {
    for (Handle* handle : _handles) {
        // Null data means this store holds the texture's only copy.
        if (!handle->source->getData()) {
            handOver(*handle);
        }
        handle->texture.reset();
        // The handle stays with its texture; the null owner tells its destructor and other stores
        // that this store is gone.
        handle->owner = nullptr;
    }
    dropOrphans();
}

void TextureStore::forget(Handle* handle) {
    _handles.erase(handle);
    if (_stillDrawn(handle->texture.get())) {
        _orphans.push_back(std::move(handle->texture));
    } else {
        handle->texture.reset();
    }
}

void TextureStore::dropOrphans() {
    _orphans.clear();
}

void TextureStore::handOver(Handle& handle) {
    const int w = handle.width;
    const int h = handle.height;
    // Only a texture whose only copy is here is handed back, and that copy is its content.
    CCASSERT(w == handle.source->getPixelsWide() && h == handle.source->getPixelsHigh(),
             "TextureStore: pixels handed back at a size the texture does not have");
    PixelBuffer pixels = makePixelBuffer(w, h);
    // Copied unblended onto a target of the same format and read from there: the bytes come
    // back exactly as they were uploaded, transparent texels' colours included.
    SDL_Renderer* r = _renderer;
    const SdlTexturePtr target(
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    bool read = false;
    if (target && SDL_SetRenderTarget(r, target.get()) == 0) {
        SDL_SetTextureBlendMode(handle.texture.get(), SDL_BLENDMODE_NONE);
        read = SDL_RenderCopy(r, handle.texture.get(), nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.get(), w * 4) == 0;
        // Puts back whatever target the renderer was drawing to before.
        SDL_SetRenderTarget(r, previous);
    }
    if (!read) {
        log("SdlRenderer: a %d x %d texture could not be read back: %s", w, h, SDL_GetError());
        return;
    }
    handle.source->restoreData(std::move(pixels));
}

TextureStore::Uploaded TextureStore::upload(Texture2D* texture) {
    auto* handle = dynamic_cast<Handle*>(texture->getHandle());
    if (handle && handle->owner != this) {
        // Another renderer drew it last and may hold its only copy.
        if (handle->owner && !texture->getData()) {
            handle->owner->handOver(*handle);
        }
        // The replacement made below goes through setHandle, which destroys this handle and so
        // unlists it from its own store.
        handle = nullptr;
    }
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    // Sizes change only with new content, so a recreated texture always gets a fresh upload as
    // well.
    if (!handle || handle->width != w || handle->height != h) {
        SdlTexturePtr created(
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!created) {
            return Uploaded();
        }
        auto owned = std::make_unique<Handle>(this, std::move(created), texture);
        handle = owned.get();
        handle->width = w;
        handle->height = h;
        _handles.insert(handle);
        texture->setHandle(std::move(owned));
    }
    if (handle->version != texture->getVersion()) {
        const unsigned char* pixels = texture->getData();
        // With no pixels there is nothing to upload; the version stays unmatched, so the next call
        // tries again.
        if (!pixels || SDL_UpdateTexture(handle->texture.get(), nullptr, pixels, w * 4) != 0) {
            return Uploaded();
        }
        handle->version = texture->getVersion();
        if (_keepsOnlyCopy) {
            // Dropped only after a successful upload, so the pixels never go while the SDL copy
            // lacks them.
            texture->releaseData();
        }
    }
    return Uploaded{handle->texture.get(), handle->width, handle->height};
}

}  // namespace cocos2d
