// A key press or release, and the text of an input method (typed text arrives as a keyboard
// event with KEY_NONE and the text; so does the composition in progress, flagged as such).
// Leaves out all key codes the game never reads. KEY_BACK_TAB is Tab with Shift held; KEY_MENU
// is the context-menu key, or Shift+F10 where a keyboard has none.
#pragma once

#include <string>

#include "base/Event.h"

namespace cocos2d {

class EventKeyboard : public Event {
public:
    enum class KeyCode {
        KEY_NONE,
        KEY_BACKSPACE,
        KEY_ENTER,
        KEY_ESCAPE,
        KEY_DELETE,
        KEY_LEFT_ARROW,
        KEY_RIGHT_ARROW,
        KEY_HOME,
        KEY_END,
        KEY_TAB,
        KEY_BACK_TAB,
        KEY_SPACE,
        KEY_UP_ARROW,
        KEY_DOWN_ARROW,
        KEY_MENU,
    };

    EventKeyboard(KeyCode keyCode, bool isPressed)
        : Event(Type::KEYBOARD), _keyCode(keyCode), _isPressed(isPressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _isPressed; }
    // UTF-8 text committed by the input method; empty for plain keys.
    const std::string& getText() const { return _text; }
    void setText(const std::string& text) { _text = text; }
    // The input method's composition, not yet committed; empty when it was cleared.
    void setComposition(const std::string& text) {
        _text = text;
        _composition = true;
    }
    bool isComposition() const { return _composition; }

private:
    KeyCode _keyCode;
    bool _isPressed;
    std::string _text;
    bool _composition = false;
};

}  // namespace cocos2d
