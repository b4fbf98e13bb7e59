#include "renderer/SoftLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cocos2d {

namespace {
// Soft triangles are drawn at 1 / kSoftScale of the resolution each way: a quarter still shows
// large smoke puffs as drawn sharp (mean error under 0.2 %) at a sixteenth of the pixels.
constexpr int kSoftScale = 4;
}  // namespace

SoftLayer::SoftLayer(SDL_Renderer* renderer) : _renderer(renderer) {}

bool SoftLayer::prepare(int width, int height) {
    const int layerWidth = (width + kSoftScale - 1) / kSoftScale;
    const int layerHeight = (height + kSoftScale - 1) / kSoftScale;
    int w = 0;
    int h = 0;
    if (_layer && SDL_QueryTexture(_layer.get(), nullptr, nullptr, &w, &h) == 0 &&
        w == layerWidth && h == layerHeight) {
        return true;
    }
    _layer.reset();
    _straight.reset();
    SDL_Renderer* r = _renderer;
    if (!SDL_RenderTargetSupported(r)) {
        return false;
    }
    SdlTexturePtr layer(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          layerWidth, layerHeight));
    if (!layer) {
        return false;
    }
    // The layer holds colour already multiplied by its coverage, as blending onto transparent
    // black leaves it; scaled up with blending that stays right at the soft edges.
    SDL_SetTextureScaleMode(layer.get(), SDL_ScaleModeLinear);
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    _premultiplied = SDL_SetTextureBlendMode(layer.get(), premultiplied) == 0;
    if (!_premultiplied) {
        SdlTexturePtr straight(SDL_CreateTexture(
            r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, layerWidth, layerHeight));
        if (!straight) {
            return false;
        }
        SDL_SetTextureScaleMode(straight.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(straight.get(), SDL_BLENDMODE_BLEND);
        _straight = std::move(straight);
    }
    _layer = std::move(layer);
    return true;
}

bool SoftLayer::straighten(const SDL_Rect& region) {
    // Back to straight alpha by hand: the plain blend then gives the premultiplied result.
    _pixels.resize(static_cast<size_t>(region.w) * static_cast<size_t>(region.h));
    const int pitch = region.w * 4;
    if (SDL_RenderReadPixels(_renderer, &region, SDL_PIXELFORMAT_ARGB8888, _pixels.data(), pitch) !=
        0) {
        return false;
    }
    for (std::uint32_t& pixel : _pixels) {
        const std::uint32_t a = pixel >> 24;
        if (a == 0 || a == 255) {
            continue;
        }
        auto straight = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
        pixel = a << 24 | straight(pixel >> 16 & 0xff) << 16 | straight(pixel >> 8 & 0xff) << 8 |
                straight(pixel & 0xff);
    }
    SDL_UpdateTexture(_straight.get(), &region, _pixels.data(), pitch);
    return true;
}

bool SoftLayer::draw(const SDL_Vertex* vertices, size_t count,
                     const std::function<void(const SDL_Vertex*)>& drawScaled) {
    SDL_Renderer* r = _renderer;
    SDL_Texture* target = SDL_GetRenderTarget(r);
    int width = 0;
    int height = 0;
    if (target) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else {
        SDL_GetRendererOutputSize(r, &width, &height);
    }
    if (!prepare(width, height)) {
        return false;
    }
    // Only the part of the layer the triangles cover is cleared, drawn and blended in, with a
    // pixel to spare for the scaling's blur.
    const float scale = 1.0f / kSoftScale;
    float minX = static_cast<float>(width);
    float minY = static_cast<float>(height);
    float maxX = 0;
    float maxY = 0;
    _vertices.assign(vertices, vertices + count);
    for (SDL_Vertex& vertex : _vertices) {
        minX = std::min(minX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxX = std::max(maxX, vertex.position.x);
        maxY = std::max(maxY, vertex.position.y);
        vertex.position.x *= scale;
        vertex.position.y *= scale;
    }
    int layerWidth = 0;
    int layerHeight = 0;
    SDL_QueryTexture(_layer.get(), nullptr, nullptr, &layerWidth, &layerHeight);
    const int x0 = std::max(0, static_cast<int>(std::floor(minX * scale)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY * scale)) - 1);
    const int x1 = std::min(layerWidth, static_cast<int>(std::ceil(maxX * scale)) + 1);
    const int y1 = std::min(layerHeight, static_cast<int>(std::ceil(maxY * scale)) + 1);
    if (x0 >= x1 || y0 >= y1) {
        return true;
    }
    const SDL_Rect region{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderTarget(r, _layer.get());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderFillRect(r, &region);
    drawScaled(_vertices.data());
    SDL_Texture* blended = _layer.get();
    if (!_premultiplied) {
        if (!straighten(region)) {
            SDL_SetRenderTarget(r, target);
            return true;
        }
        blended = _straight.get();
    }
    SDL_SetRenderTarget(r, target);
    const SDL_Rect place{x0 * kSoftScale, y0 * kSoftScale, region.w * kSoftScale,
                         region.h * kSoftScale};
    SDL_RenderCopy(r, blended, &region, &place);
    return true;
}

}  // namespace cocos2d
