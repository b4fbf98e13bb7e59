#include "platform/SdlRenderer.h"

#include <SDL.h>

#include <vector>

#include "renderer/Texture2D.h"

namespace cocos2d {

class SdlRenderer::TextureHandle : public Texture2D::Handle {
public:
    TextureHandle(SdlRenderer* renderer, SDL_Texture* sdlTexture)
        : owner(renderer), texture(sdlTexture) {}
    ~TextureHandle() override {
        if (owner) {
            owner->forget(this);
            SDL_DestroyTexture(texture);
        }
    }

    SdlRenderer* owner;  // weak; null once the renderer (and with it the texture) is gone
    SDL_Texture* texture;
    unsigned int version = 0;
    int width = 0;
    int height = 0;
};

void SdlRenderer::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int height)
    : _renderer(renderer), _height(height) {}

SdlRenderer::~SdlRenderer() {
    // SDL frees a renderer's textures with it; the handles must not free them again.
    for (TextureHandle* handle : _handles) {
        SDL_DestroyTexture(handle->texture);
        handle->owner = nullptr;
        handle->texture = nullptr;
    }
}

void SdlRenderer::clear(const Color4B& color) {
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer.get());
}

SDL_Texture* SdlRenderer::upload(Texture2D* texture) {
    auto* handle = dynamic_cast<TextureHandle*>(texture->getHandle());
    if (handle && handle->owner != this) {
        handle = nullptr;
    }
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    if (!handle || handle->width != w || handle->height != h) {
        SDL_Texture* created = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, w, h);
        if (!created) {
            return nullptr;
        }
        auto owned = std::make_unique<TextureHandle>(this, created);
        handle = owned.get();
        handle->width = w;
        handle->height = h;
        _handles.insert(handle);
        texture->setHandle(std::move(owned));
    }
    if (handle->version != texture->getVersion()) {
        SDL_UpdateTexture(handle->texture, nullptr, texture->getData(), w * 4);
        handle->version = texture->getVersion();
    }
    return handle->texture;
}

namespace {

SDL_BlendFactor toSdlFactor(unsigned int gl) {
    switch (gl) {
        case GL_ZERO:
            return SDL_BLENDFACTOR_ZERO;
        case GL_ONE:
            return SDL_BLENDFACTOR_ONE;
        case GL_SRC_COLOR:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case GL_ONE_MINUS_SRC_COLOR:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case GL_SRC_ALPHA:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case GL_ONE_MINUS_SRC_ALPHA:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case GL_DST_ALPHA:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case GL_ONE_MINUS_DST_ALPHA:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case GL_DST_COLOR:
            return SDL_BLENDFACTOR_DST_COLOR;
        default:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
}

// The nearest built-in mode, for renderers without custom blending (the software one).
SDL_BlendMode nearestBuiltIn(const BlendFunc& blend) {
    if (blend.dst == GL_ZERO) {
        return SDL_BLENDMODE_NONE;
    }
    if (blend.dst == GL_ONE) {
        return SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

void SdlRenderer::drawTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                                BlendFunc blend) {
    if (!vertices || count < 3) {
        return;
    }
    SDL_Texture* sdlTexture = nullptr;
    if (texture && texture->getPixelsWide() > 0) {
        sdlTexture = upload(texture);
        if (!sdlTexture) {
            return;
        }
    }
    std::vector<SDL_Vertex> converted(count - count % 3);
    for (size_t i = 0; i < converted.size(); ++i) {
        const V2F_C4B_T2F& v = vertices[i];
        converted[i].position.x = v.vertices.x;
        converted[i].position.y = static_cast<float>(_height) - v.vertices.y;
        converted[i].color = SDL_Color{v.colors.r, v.colors.g, v.colors.b, v.colors.a};
        converted[i].tex_coord.x = v.texCoords.u;
        converted[i].tex_coord.y = v.texCoords.v;
    }
    SDL_BlendMode mode = nearestBuiltIn(blend);
    if (blend != BlendFunc::ALPHA_NON_PREMULTIPLIED && blend != BlendFunc::ADDITIVE &&
        blend != BlendFunc::DISABLE) {
        mode = SDL_ComposeCustomBlendMode(
            toSdlFactor(blend.src), toSdlFactor(blend.dst), SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    const int applied = sdlTexture ? SDL_SetTextureBlendMode(sdlTexture, mode)
                                   : SDL_SetRenderDrawBlendMode(_renderer.get(), mode);
    if (applied != 0) {
        const SDL_BlendMode fallback = nearestBuiltIn(blend);
        if (sdlTexture) {
            SDL_SetTextureBlendMode(sdlTexture, fallback);
        } else {
            SDL_SetRenderDrawBlendMode(_renderer.get(), fallback);
        }
    }
    SDL_RenderGeometry(_renderer.get(), sdlTexture, converted.data(),
                       static_cast<int>(converted.size()), nullptr, 0);
}

void SdlRenderer::present() {
    SDL_RenderPresent(_renderer.get());
}

}  // namespace cocos2d
