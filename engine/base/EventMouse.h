// A mouse event. Cursor values keep the desktop quirk the game relies on: x in window pixels
// from the left, y = minus the distance from the top edge (so view y = window height + y).
// Leaves out nothing else of the original.
#pragma once

#include "base/Event.h"
#include "base/Types.h"

namespace cocos2d {

class EventMouse : public Event {
public:
    enum class MouseEventType { MOUSE_NONE, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };
    // Buttons: 0 left, 1 right, 2 middle; -1 none.
    static constexpr int BUTTON_UNSET = -1;

    explicit EventMouse(MouseEventType type) : Event(Type::MOUSE), _mouseEventType(type) {}

    MouseEventType getMouseEventType() const { return _mouseEventType; }
    void setCursorPosition(float x, float y) {
        _x = x;
        _y = y;
    }
    float getCursorX() const { return _x; }
    float getCursorY() const { return _y; }
    Vec2 getLocation() const { return Vec2(_x, _y); }
    void setMouseButton(int button) { _mouseButton = button; }
    int getMouseButton() const { return _mouseButton; }
    void setScrollData(float x, float y) {
        _scrollX = x;
        _scrollY = y;
    }
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }

private:
    MouseEventType _mouseEventType;
    int _mouseButton = BUTTON_UNSET;
    float _x = 0;
    float _y = 0;
    float _scrollX = 0;
    float _scrollY = 0;
};

}  // namespace cocos2d
