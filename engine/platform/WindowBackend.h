// The view's backend on a real SDL window of fixed size: window events feed the view's input
// path; minimise and restore reach the application delegate.
// [x] mouse, keys, IME text and composition, close, minimise/restore
// [ ] resizing, high-DPI, game controllers
#pragma once

#include <memory>
#include <string>

#include "platform/GLViewBackend.h"

struct SDL_Window;
union SDL_Event;

namespace cocos2d {

class SdlRenderer;

class WindowBackend : public GLViewBackend {
public:
    // Null (and one log line) when SDL cannot open the window.
    static std::unique_ptr<WindowBackend> create(const std::string& title, int width, int height,
                                                 float zoom);
    ~WindowBackend() override;

    Renderer* renderer() override;
    void pumpEvents(GLView& view, double timeout) override;
    bool closeRequested() const override { return _closeRequested; }
    void close() override;
    void setTextInput(bool on) override;
    void setTextInputRect(int x, int y, int width, int height) override;
    bool savePng(const std::string& path) const override;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    WindowBackend() = default;
    void handle(GLView& view, const SDL_Event& event);

    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<SdlRenderer> _renderer;
    float _zoom = 1;
    bool _closeRequested = false;
};

}  // namespace cocos2d
