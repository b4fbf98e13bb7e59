#include "platform/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FullscreenSupport.h"
#include "platform/GLView.h"
#include "renderer/SdlRenderer.h"
#ifdef __EMSCRIPTEN__
#include "platform/Page.h"
#endif

namespace cocos2d {

void WindowBackend::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

// The density a view pixel is meant for; a display of twice as many dots per inch gets a window
// twice as large.
constexpr float kBaseDpi = 96;

// The whole number that brings the window to a readable size on the window's display, as large
// as the display's density asks for and as still fits its usable area.
int densityFactor(SDL_Window* window, int width, int height) {
    const int display = SDL_GetWindowDisplayIndex(window);
    float dpi = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) {
        return 1;
    }
    int factor = std::max(1, static_cast<int>(std::lround(dpi / kBaseDpi)));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        while (factor > 1 && (width * factor > usable.w || height * factor > usable.h)) {
            --factor;
        }
    }
    return factor;
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::create(const std::string& title, int width,
                                                     int height, float zoom) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("WindowBackend: no video: %s", SDL_GetError());
        return nullptr;
    }
    const int w = static_cast<int>(width * zoom);
    const int h = static_cast<int>(height * zoom);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log("WindowBackend: no window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend(width, height));
    backend->_window.reset(window);
    if (!backend->createRenderer(width, height)) {
        return nullptr;
    }
    // Where the window system scales a window itself, its drawable is already larger than the
    // window; elsewhere the window grows by whole numbers, so the picture stays sharp.
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(backend->_renderer->sdlRenderer(), &outputWidth, &outputHeight);
    if (outputWidth == w) {
        const int factor = densityFactor(window, w, h);
        if (factor > 1) {
            SDL_SetWindowSize(window, w * factor, h * factor);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    SDL_SetWindowMinimumSize(window, std::max(1, width / 4), std::max(1, height / 4));
    backend->fit();
    // Text entry stays off until a text field asks for it.
    SDL_StopTextInput();
    return backend;
}

bool WindowBackend::createRenderer(int width, int height) {
    // The picture is drawn off-screen and scaled into the window; a renderer that cannot draw
    // off-screen gives way to the software one, which always can.
    for (Uint32 flags : {SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE}) {
        SDL_Renderer* renderer = SDL_CreateRenderer(_window.get(), -1, flags);
        if (!renderer) {
            continue;
        }
        auto sdlRenderer = std::make_unique<SdlRenderer>(renderer, height);
        if (sdlRenderer->useCanvas(width, height)) {
            _renderer = std::move(sdlRenderer);
            _renderer->setSkipUnchangedFrames(true);
            return true;
        }
    }
    log("WindowBackend: no renderer: %s", SDL_GetError());
    return false;
}

void WindowBackend::fit() {
    if (!_window || !_renderer) {
        return;
    }
    int outputWidth = 0;
    int outputHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(_renderer->sdlRenderer(), &outputWidth, &outputHeight);
    SDL_GetWindowSize(_window.get(), &windowWidth, &windowHeight);
    _letterbox.resize(outputWidth, outputHeight, windowWidth, windowHeight);
    _renderer->placeCanvas(_letterbox.targetX(), _letterbox.targetY(), _letterbox.targetWidth(),
                           _letterbox.targetHeight(), _letterbox.wholeScale());
    placeOfferedField();
}

void WindowBackend::toggleFullscreen() {
    SDL_Window* window = _window.get();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window, 0);
    } else if (fullscreenSupported(window)) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // SDL would take the window for screen-sized while it keeps its size, and would not
        // find its way back: the window stays as it is.
        log("WindowBackend: full screen needs a window manager; the window keeps its size");
        return;
    }
    fit();
}

bool WindowBackend::isFullscreenKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    return sym == SDLK_F11 ||
           ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

WindowBackend::WindowBackend(int width, int height) : _letterbox(width, height) {}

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
#ifdef __EMSCRIPTEN__
    // The browser's input methods and on-screen keyboards serve the page's text field only.
    Page::setTextInput(on);
#endif
}

void WindowBackend::setTextInputRect(int x, int y, int width, int height) {
    const Vec2 topLeft = _letterbox.toWindow(static_cast<float>(x), static_cast<float>(y));
    const Vec2 bottomRight =
        _letterbox.toWindow(static_cast<float>(x + width), static_cast<float>(y + height));
    SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                  static_cast<int>(bottomRight.x - topLeft.x),
                  static_cast<int>(bottomRight.y - topLeft.y)};
    SDL_SetTextInputRect(&rect);
#ifdef __EMSCRIPTEN__
    Page::setTextInputRect(rect.x, rect.y, rect.w, rect.h);
#endif
}

void WindowBackend::offerTextField(int x, int y, int width, int height) {
    _offeredField = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                         static_cast<float>(height));
    placeOfferedField();
}

void WindowBackend::placeOfferedField() const {
#ifdef __EMSCRIPTEN__
    const Vec2 topLeft = _letterbox.toWindow(_offeredField.getMinX(), _offeredField.getMinY());
    const Vec2 bottomRight = _letterbox.toWindow(_offeredField.getMaxX(), _offeredField.getMaxY());
    Page::offerTextInput(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                         static_cast<int>(bottomRight.x - topLeft.x),
                         static_cast<int>(bottomRight.y - topLeft.y));
#endif
}

bool WindowBackend::savePng(const std::string& path) const {
    if (!_renderer || !_window) {
        return false;
    }
    log("WindowBackend: frame capture is only available headless (%s)", path.c_str());
    return false;
}

namespace {
bool toKey(const SDL_Keysym& keysym, EventKeyboard::KeyCode& key) {
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    switch (keysym.sym) {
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
        case SDLK_UP:
            key = EventKeyboard::KeyCode::KEY_UP_ARROW;
            return true;
        case SDLK_DOWN:
            key = EventKeyboard::KeyCode::KEY_DOWN_ARROW;
            return true;
        case SDLK_HOME:
            key = EventKeyboard::KeyCode::KEY_HOME;
            return true;
        case SDLK_END:
            key = EventKeyboard::KeyCode::KEY_END;
            return true;
        case SDLK_TAB:
            key = shift ? EventKeyboard::KeyCode::KEY_BACK_TAB : EventKeyboard::KeyCode::KEY_TAB;
            return true;
        case SDLK_SPACE:
            key = EventKeyboard::KeyCode::KEY_SPACE;
            return true;
        case SDLK_APPLICATION:
            key = EventKeyboard::KeyCode::KEY_MENU;
            return true;
        case SDLK_F10:
            // The usual stand-in for the context-menu key on keyboards without one.
            if (shift) {
                key = EventKeyboard::KeyCode::KEY_MENU;
                return true;
            }
            return false;
        default:
            return false;
    }
}

// SDL hands a touch screen's finger over as the left button of a mouse of its own.
GLView::Pointer pointerOf(Uint32 mouse) {
    return mouse == SDL_TOUCH_MOUSEID ? GLView::Pointer::Finger : GLView::Pointer::Mouse;
}

// Keys that move a caret, a focus or a slider go on while held; a held key that presses or
// leaves something does so once.
bool repeats(EventKeyboard::KeyCode key) {
    switch (key) {
        case EventKeyboard::KeyCode::KEY_ENTER:
        case EventKeyboard::KeyCode::KEY_SPACE:
        case EventKeyboard::KeyCode::KEY_ESCAPE:
        case EventKeyboard::KeyCode::KEY_MENU:
            return false;
        default:
            return true;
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
    // Whatever the event, the next frame is drawn: when in doubt, draw.
    Director::markChanged();
    switch (event.type) {
        case SDL_QUIT:
            _closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                _closeRequested = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                _renderer->invalidate();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                fit();
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                view.handleVisibility(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                _renderer->invalidate();
                view.handleVisibility(false);
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
            _renderer->invalidate();
            break;
        case SDL_MOUSEMOTION: {
            const Vec2 at = _letterbox.toView(static_cast<float>(event.motion.x),
                                              static_cast<float>(event.motion.y));
            view.handleMouseMove(at.x, at.y, pointerOf(event.motion.which));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (toButton(event.button.button) >= 0) {
                const Vec2 at = _letterbox.toView(static_cast<float>(event.button.x),
                                                  static_cast<float>(event.button.y));
                const GLView::Pointer pointer = pointerOf(event.button.which);
                view.handleMouseMove(at.x, at.y, pointer);
                view.handleMouseButton(toButton(event.button.button),
                                       event.type == SDL_MOUSEBUTTONDOWN, pointer);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (isFullscreenKey(event.key)) {
                if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                    toggleFullscreen();
                }
                break;
            }
            EventKeyboard::KeyCode key;
            if (toKey(event.key.keysym, key) && (event.key.repeat == 0 || repeats(key))) {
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
#ifdef __EMSCRIPTEN__
    Page::deliverTypedText(view);
#endif
    SDL_Event event;
    // Rounded up: a wait cut to zero would spin through the last millisecond before a frame.
    // A wait longer than SDL can count (infinity included) lasts until an event.
    const bool untilEvent = timeout * 1000 >= INT_MAX;
    const int waitMs = untilEvent ? -1 : static_cast<int>(std::ceil(timeout * 1000));
    if (untilEvent || waitMs > 0) {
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
