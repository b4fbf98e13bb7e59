#include "platform/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/Log.h"
#include "renderer/SdlRenderer.h"

namespace cocos2d {

namespace {
// Seconds: how long one wait for events lasts at most, since none will come.
constexpr double kLongestWait = 0.1;
}  // namespace

void HeadlessBackend::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("HeadlessBackend: no surface: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend());
    backend->_surface.reset(surface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("HeadlessBackend: no software renderer: %s", SDL_GetError());
        return nullptr;
    }
    backend->_renderer = std::make_unique<SdlRenderer>(renderer, height);
    // Rasterising in software is most of a frame's cost, and only a saved frame is ever seen.
    backend->_renderer->setDrawOnDemand(true);
    return backend;
}

HeadlessBackend::~HeadlessBackend() {
    // The renderer draws into the surface: it goes first.
    _renderer.reset();
}

Renderer* HeadlessBackend::renderer() {
    return _renderer.get();
}

void HeadlessBackend::pumpEvents(GLView&, double timeout) {
    // No events to wait for; a paced loop still must not spin, nor sleep for good when asked
    // to wait until an event that cannot come.
    if (timeout > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(timeout, kLongestWait)));
    }
}

bool HeadlessBackend::savePng(const std::string& path) const {
    _renderer->drawKeptFrame();
    if (IMG_SavePNG(_surface.get(), path.c_str()) != 0) {
        log("HeadlessBackend: cannot write %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace cocos2d
