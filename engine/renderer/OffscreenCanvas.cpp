#include "renderer/OffscreenCanvas.h"

#include "base/Log.h"

namespace cocos2d {

OffscreenCanvas::OffscreenCanvas(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlTexturePtr OffscreenCanvas::make() const {
    SdlTexturePtr picture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, _pictureWidth,
                                            _pictureHeight));
    if (picture) {
        // The frame's own blending happened on the picture: its pixels are copied as they are.
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    }
    return picture;
}

bool OffscreenCanvas::use(int width, int height) {
    if (!SDL_RenderTargetSupported(_renderer)) {
        return false;
    }
    _pictureWidth = width;
    _pictureHeight = height;
    // Made once here to learn that the renderer can; placing it at its own size lets it go.
    _picture = make();
    if (!_picture) {
        _pictureWidth = 0;
        _pictureHeight = 0;
        return false;
    }
    place(0, 0, width, height, true);
    return true;
}

void OffscreenCanvas::place(int x, int y, int width, int height, bool sharp) {
    _place = SDL_Rect{x, y, width, height};
    _sharp = sharp;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    // Copying a picture onto the window pixel for pixel only costs a frame its time, and the
    // picture its memory while the window stays at that size.
    _direct = x == 0 && y == 0 && width == _pictureWidth && height == _pictureHeight &&
              outputWidth == width && outputHeight == height;
    if (_direct) {
        _picture.reset();
    }
}

bool OffscreenCanvas::begin() {
    if (_direct || _pictureWidth == 0) {
        return false;
    }
    if (!_picture) {
        _picture = make();
        if (!_picture) {
            log("SdlRenderer: no %d x %d canvas, drawing straight to the window: %s", _pictureWidth,
                _pictureHeight, SDL_GetError());
            return false;
        }
    }
    SDL_SetRenderTarget(_renderer, _picture.get());
    return true;
}

void OffscreenCanvas::end() {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_SetTextureScaleMode(_picture.get(), _sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(_renderer, _picture.get(), nullptr, &_place);
}

}  // namespace cocos2d
