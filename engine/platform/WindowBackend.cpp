#include "platform/WindowBackend.h"

#include <SDL.h>

#include <cmath>

#include "base/Log.h"
#include "platform/GLView.h"
#include "platform/SdlRenderer.h"

namespace cocos2d {

void WindowBackend::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<WindowBackend> WindowBackend::create(const std::string& title, int width,
                                                     int height, float zoom) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("WindowBackend: no video: %s", SDL_GetError());
        return nullptr;
    }
    const int w = static_cast<int>(width * zoom);
    const int h = static_cast<int>(height * zoom);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
    if (!window) {
        log("WindowBackend: no window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->_window.reset(window);
    backend->_zoom = zoom;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log("WindowBackend: no renderer: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer, width, height);
    backend->_renderer = std::make_unique<SdlRenderer>(renderer, height);
    backend->_renderer->setSkipUnchangedFrames(true);
    // Text entry stays off until a text field asks for it.
    SDL_StopTextInput();
    return backend;
}

WindowBackend::~WindowBackend() {
    _renderer.reset();
}

Renderer* WindowBackend::renderer() {
    return _renderer.get();
}

void WindowBackend::close() {
    _renderer.reset();
    _window.reset();
}

void WindowBackend::setTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void WindowBackend::setTextInputRect(int x, int y, int width, int height) {
    SDL_Rect rect{static_cast<int>(x * _zoom), static_cast<int>(y * _zoom),
                  static_cast<int>(width * _zoom), static_cast<int>(height * _zoom)};
    SDL_SetTextInputRect(&rect);
}

bool WindowBackend::savePng(const std::string& path) const {
    if (!_renderer || !_window) {
        return false;
    }
    log("WindowBackend: frame capture is only available headless (%s)", path.c_str());
    return false;
}

namespace {
bool toKey(SDL_Keycode sym, EventKeyboard::KeyCode& key) {
    switch (sym) {
        case SDLK_BACKSPACE:
            key = EventKeyboard::KeyCode::KEY_BACKSPACE;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = EventKeyboard::KeyCode::KEY_ENTER;
            return true;
        case SDLK_ESCAPE:
            key = EventKeyboard::KeyCode::KEY_ESCAPE;
            return true;
        case SDLK_DELETE:
            key = EventKeyboard::KeyCode::KEY_DELETE;
            return true;
        case SDLK_LEFT:
            key = EventKeyboard::KeyCode::KEY_LEFT_ARROW;
            return true;
        case SDLK_RIGHT:
            key = EventKeyboard::KeyCode::KEY_RIGHT_ARROW;
            return true;
        default:
            return false;
    }
}

int toButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

void WindowBackend::handle(GLView& view, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                _closeRequested = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                _renderer->invalidate();
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                view.handleVisibility(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                _renderer->invalidate();
                view.handleVisibility(false);
            }
            break;
        case SDL_MOUSEMOTION:
            view.handleMouseMove(event.motion.x / _zoom, event.motion.y / _zoom);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (toButton(event.button.button) >= 0) {
                view.handleMouseMove(event.button.x / _zoom, event.button.y / _zoom);
                view.handleMouseButton(toButton(event.button.button),
                                       event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            EventKeyboard::KeyCode key;
            if (toKey(event.key.keysym.sym, key)) {
                view.handleKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        }
        case SDL_TEXTINPUT:
            view.handleTextInput(event.text.text);
            break;
        case SDL_TEXTEDITING:
            view.handleTextEditing(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            // Compositions too long for the fixed event buffer; SDL hands us the string.
            view.handleTextEditing(event.editExt.text ? event.editExt.text : "");
            SDL_free(event.editExt.text);
            break;
        default:
            break;
    }
}

void WindowBackend::pumpEvents(GLView& view, double timeout) {
    if (!_window) {
        return;
    }
    SDL_Event event;
    // Rounded up: a wait cut to zero would spin through the last millisecond before a frame.
    const int waitMs = static_cast<int>(std::ceil(timeout * 1000));
    if (waitMs > 0) {
        if (!SDL_WaitEventTimeout(&event, waitMs)) {
            return;
        }
        handle(view, event);
    }
    while (_window && SDL_PollEvent(&event)) {
        handle(view, event);
    }
}

}  // namespace cocos2d
