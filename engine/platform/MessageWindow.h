// A message for the player in a window of its own, for what must be said before (or instead of)
// the game's window.
#pragma once

#include <string>

namespace cocos2d {

class MessageWindow {
public:
    // Shows the UTF-8 text under the UTF-8 title and returns when the player has closed it (a
    // click, Return, Escape or the window's close button). On Windows and in the browser it is
    // the system's own message box; elsewhere SDL's box draws with the X server's core fonts,
    // which seldom hold Chinese, so the text is drawn with the engine's text renderer in the
    // named face (as labels name theirs) in a plain window instead. False when no window can be
    // shown (no display, or the dummy video driver): the caller must have said it elsewhere too.
    static bool showError(const std::string& title, const std::string& text,
                          const std::string& font);
};

}  // namespace cocos2d
