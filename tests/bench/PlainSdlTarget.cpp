/*
 * Owns a 480 x 640 surface with a software renderer on it, and runs a frame loop that times
 * advancing, clearing, drawing and presenting together.
 */
#include "PlainSdlTarget.h"

#include "BenchSupport.h"
#include "cocos2d.h"

PlainSdlTarget::PlainSdlTarget() {
    enterResources();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 640, 32, SDL_PIXELFORMAT_RGBA32);
    _renderer = SDL_CreateSoftwareRenderer(_surface);
}

PlainSdlTarget::~PlainSdlTarget() {
    cocos2d::SpriteFrameCache::destroyInstance();
    cocos2d::TextureCache::destroyInstance();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void PlainSdlTarget::measureFrames(benchmark::State& state, int warmUpFrames,
                                   const std::function<void()>& advance,
                                   const std::function<void()>& draw) {
    // Warm-up only advances, so the state reaches the frame to be measured without paying for
    // drawing.
    for (int i = 0; i < warmUpFrames; ++i) {
        advance();
    }
    for (auto _ : state) {
        advance();
        // The draw colour is reset each frame because draw callbacks may change it.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        draw();
        SDL_RenderPresent(_renderer);
    }
}
