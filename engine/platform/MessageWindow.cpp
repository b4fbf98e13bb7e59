/*
 * Shows an error message to the player and returns only once it has been closed. On Windows and in
 * the browser, SDL's simple message box does the work. Elsewhere the video subsystem is brought up
 * just for this call, and a display is required. The text is rasterised by Device into an RGBA
 * image and copied into a plain centred window, which is redrawn until a closing event arrives.
 * The subsystem is shut down again on every path that follows a successful init.
 */
#include "platform/MessageWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Device.h"

namespace cocos2d {

namespace {

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

// The text is wrapped to kTextWidth pixels with kMargin on each side, and the window is never
// taller than kMaxHeight: an image 900 high gives a window 720 high, and its lower part is cut
// off.
constexpr int kFontSize = 18;
constexpr int kTextWidth = 640;
constexpr int kMargin = 24;
constexpr int kMaxHeight = 720;

// A mouse button's release closes the window, not its press, as do the quit event, the window's
// close button and four keys.
bool closes(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_MOUSEBUTTONUP:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE ||
                   key == SDLK_SPACE;
        }
        default:
            return false;
    }
}

// The text drawn white on dark grey, wrapped to the window's width, until the player closes it.
bool showDrawn(const std::string& title, const std::string& text, const std::string& font) {
    FontDefinition definition;
    definition.fontName = font;
    definition.fontSize = kFontSize;
    definition.dimensionWidth = kTextWidth;
    TextImage image;
    if (!Device::getTextureDataForText(text, definition, image)) {
        return false;
    }
    const int width = kTextWidth + 2 * kMargin;
    const int height = std::min(image.height + 2 * kMargin, kMaxHeight);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, 0);
    // Each step runs only if the one before it succeeded, and the message counts as shown only
    // when all three exist.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height)
                 : nullptr;
    const bool shown = texture != nullptr;
    if (shown) {
        SDL_UpdateTexture(texture, nullptr, image.data.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const SDL_Rect where{kMargin, kMargin, image.width, image.height};
        SDL_Event event{};
        // The first drawing happens before any event arrives, and the window is drawn again after
        // every event that does not close it. An error from SDL_WaitEvent also ends the loop.
        do {
            SDL_SetRenderDrawColor(renderer, 48, 48, 48, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, &where);
            SDL_RenderPresent(renderer);
        } while (SDL_WaitEvent(&event) != 0 && !closes(event));
        // Everything created is destroyed, texture first and window last, whether or not the
        // message was shown.
        SDL_DestroyTexture(texture);
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    return shown;
}

#endif

}  // namespace

bool MessageWindow::showError(const std::string& title, const std::string& text,
                              const std::string& font) {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    (void)font;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) ==
           0;
#else
    // If video cannot be initialised there is nothing to quit, so the call returns at once.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // Without a display nobody would see it, and no event would ever close it.
    const char* driver = SDL_GetCurrentVideoDriver();
    // A missing driver name, or the dummy or offscreen driver, counts as no display.
    const bool display = driver != nullptr && std::strcmp(driver, "dummy") != 0 &&
                         std::strcmp(driver, "offscreen") != 0;
    const bool shown = display && showDrawn(title, text, font);
    // Balances the InitSubSystem above, shown or not.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
#endif
}

}  // namespace cocos2d
