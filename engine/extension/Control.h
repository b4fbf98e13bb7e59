// Base of the extension widgets: enabled/selected/highlighted state, one swallowing touch
// listener, and control events sent to (target, handler) pairs the control does not retain.
// Leaves out the std::function form of handlers and the script bindings.
#pragma once

#include <vector>

#include "2d/Layer.h"

namespace cocos2d {

class Touch;

namespace extension {

class Control : public Layer {
public:
    // Bits; addTargetWithActionForControlEvents takes one or several.
    enum class EventType {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8,
    };
    using Handler = void (Ref::*)(Ref* sender, EventType event);

    static Control* create();
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted) { _highlighted = highlighted; }
    bool isHighlighted() const { return _highlighted; }

    // Appends one (target, handler) per event bit; the target is not retained, and events
    // sent before registration reach nobody.
    void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    // Calls every handler registered for each bit, lowest bit first, in registration order.
    void sendActionsForControlEvents(EventType events);

    // The touch in this control's own space.
    Vec2 getTouchLocation(Touch* touch) const;
    // The touch lies in the touch area (edges included).
    bool isTouchInside(Touch* touch) const;
    // Every ancestor is visible.
    bool hasVisibleParents() const;

protected:
    Control() = default;

    // Where a touch counts, in the parent's space: the bounding box.
    virtual Rect touchArea() const;
    // The touch area, while the control is enabled and shown.
    void appendPressAreas(std::vector<Rect>& areas) const override;

    bool _enabled = false;
    bool _selected = false;
    bool _highlighted = false;

private:
    struct Invocation {
        Ref* target;  // weak
        Handler action;
        int event;
    };
    std::vector<Invocation> _invocations;
};

}  // namespace extension
}  // namespace cocos2d

#define cccontrol_selector(_SELECTOR) static_cast<cocos2d::extension::Control::Handler>(&_SELECTOR)
