// The view's backend on a real SDL window: window events feed the view's input path; minimise
// and restore reach the application delegate. The window can take any size: the view's picture
// is scaled into it whole (letterboxed), and pointer positions are mapped back into the view, so
// the game always sees its fixed view size. F11 and Alt+Enter switch full screen on and off.
// [x] mouse, keys, IME text and composition, close, minimise/restore
// [x] resizing, full screen where the window system grants it (on a bare X server the keys
//     leave the window as it is), high-density displays (a whole-number larger window to start)
// [ ] game controllers
#pragma once

#include <memory>
#include <string>

#include "platform/GLViewBackend.h"
#include "renderer/Letterbox.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace cocos2d {

class SdlRenderer;

class WindowBackend : public GLViewBackend {
public:
    // A window showing a width x height view at zoom times its size, times a whole number on a
    // high-density display where the window system does not scale by itself. Null (and one log
    // line) when SDL cannot open the window.
    static std::unique_ptr<WindowBackend> create(const std::string& title, int width, int height,
                                                 float zoom);
    ~WindowBackend() override;

    Renderer* renderer() override;
    void pumpEvents(GLView& view, double timeout) override;
    bool closeRequested() const override { return _closeRequested; }
    void close() override;
    void setTextInput(bool on) override;
    void setTextInputRect(int x, int y, int width, int height) override;
    void offerTextField(int x, int y, int width, int height) override;
    bool savePng(const std::string& path) const override;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    WindowBackend(int width, int height);
    bool createRenderer(int width, int height);
    void handle(GLView& view, const SDL_Event& event);
    // Places the picture in the window's current size.
    void fit();
    void toggleFullscreen();
    // Tells the page where the offered text field is in the window as the picture now sits.
    void placeOfferedField() const;
    // F11 and Alt+Enter, pressed or released: the window's own keys, kept from the game.
    static bool isFullscreenKey(const SDL_KeyboardEvent& key);

    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<SdlRenderer> _renderer;
    Letterbox _letterbox;
    Rect _offeredField;  // view points from the top-left; empty: none
    bool _closeRequested = false;
};

}  // namespace cocos2d
