#include "platform/MessageWindow.h"

#include <SDL.h>

namespace cocos2d {

bool MessageWindow::showError(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) ==
           0;
}

}  // namespace cocos2d
