// Keyboard listener: key presses and releases, plus the text an input method composes and
// commits (additions of ours for in-place text fields). Leaves out nothing else of the original.
#pragma once

#include <functional>
#include <string>

#include "base/EventKeyboard.h"
#include "base/EventListener.h"

namespace cocos2d {

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;
    // UTF-8 text committed by the input method.
    std::function<void(const std::string&, Event*)> onTextInput;
    // UTF-8 composition in progress, replacing the previous one; empty when it ends.
    std::function<void(const std::string&, Event*)> onTextEditing;

    bool checkAvailable() const override {
        return onKeyPressed || onKeyReleased || onTextInput || onTextEditing;
    }

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace cocos2d
