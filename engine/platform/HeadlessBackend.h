// The view's backend without a display: an SDL software renderer drawing into a memory surface
// that can be saved as PNG; a frame is rasterised only when it is saved. No platform events (the
// driver and the tests feed input directly); waiting for events just sleeps.
#pragma once

#include <memory>
#include <string>

#include "platform/GLViewBackend.h"

struct SDL_Surface;

namespace cocos2d {

class SdlRenderer;

class HeadlessBackend : public GLViewBackend {
public:
    static std::unique_ptr<HeadlessBackend> create(int width, int height);
    ~HeadlessBackend() override;

    Renderer* renderer() override;
    void pumpEvents(GLView& view, double timeout) override;
    bool closeRequested() const override { return false; }
    void close() override {}
    void setTextInput(bool) override {}
    void setTextInputRect(int, int, int, int) override {}
    bool savePng(const std::string& path) const override;

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    HeadlessBackend() = default;

    std::unique_ptr<SDL_Surface, SurfaceDeleter> _surface;
    std::unique_ptr<SdlRenderer> _renderer;
};

}  // namespace cocos2d
