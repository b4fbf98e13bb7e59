// A message for the player in a window of its own, for what must be said before (or instead of)
// the game's window: the platform's plain message box, with one button to close it.
#pragma once

#include <string>

namespace cocos2d {

class MessageWindow {
public:
    // Shows the UTF-8 text under the UTF-8 title and returns when the player has closed it.
    // False when the system can show no such window (no display): the caller must have said it
    // elsewhere too.
    static bool showError(const std::string& title, const std::string& text);
};

}  // namespace cocos2d
