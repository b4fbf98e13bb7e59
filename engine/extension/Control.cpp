/*
 * Keeps the control's state flags and a list of entries, each a target, a handler and a single
 * event bit. Registration splits an event mask into one entry per bit. Sending walks the requested
 * bits from lowest to highest and calls the matching entries from a snapshot of the list. Touch
 * tests map the touch into the parent's space and compare it with touchArea, which subclasses may
 * widen.
 */
#include "extension/Control.h"

#include "base/Touch.h"

namespace cocos2d {
namespace extension {

namespace {
// Nine bits, TOUCH_DOWN through VALUE_CHANGED; any higher bits in a mask are ignored.
constexpr int kEventBits = 9;
}  // namespace

Control* Control::create() {
    auto* control = new Control();
    if (control->init()) {
        control->autorelease();
        return control;
    }
    delete control;
    return nullptr;
}

bool Control::init() {
    if (!Layer::init()) {
        return false;
    }
    setEnabled(true);
    setSelected(false);
    setHighlighted(false);
    addSwallowingTouchListener();
    return true;
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    const int bits = static_cast<int>(events);
    // TOUCH_DOWN | VALUE_CHANGED (bits 1 and 256) adds two entries, one with event 1 and one with
    // event 256.
    for (int i = 0; i < kEventBits; ++i) {
        if (bits & (1 << i)) {
            _invocations.push_back(Invocation{target, action, 1 << i});
        }
    }
}

void Control::sendActionsForControlEvents(EventType events) {
    const int bits = static_cast<int>(events);
    // A handler may add or remove targets, or drop the last reference to this control.
    retain();
    // Because this snapshot is taken first, entries added by a handler during sending first run on
    // the next send.
    const std::vector<Invocation> invocations = _invocations;
    for (int i = 0; i < kEventBits; ++i) {
        const int bit = 1 << i;
        if (!(bits & bit)) {
            continue;
        }
        for (const Invocation& in : invocations) {
            if (in.event == bit && in.target && in.action) {
                (in.target->*in.action)(this, static_cast<EventType>(bit));
            }
        }
    }
    release();
}

Vec2 Control::getTouchLocation(Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Control::touchArea() const {
    return getBoundingBox();
}

bool Control::isTouchInside(Touch* touch) const {
    Vec2 location = touch->getLocation();
    // touchArea is in the parent's space, so the view point is converted into the parent rather
    // than into this node. Without a parent the point is used as it is.
    if (_parent) {
        location = _parent->convertToNodeSpace(location);
    }
    return touchArea().containsPoint(location);
}

void Control::appendPressAreas(std::vector<Rect>& areas) const {
    if (!_enabled || !_visible || !hasVisibleParents()) {
        return;
    }
    // The parent's node-to-world transform carries the area into world coordinates; without a
    // parent it is added unchanged.
    areas.push_back(_parent
                        ? RectApplyAffineTransform(touchArea(), _parent->getNodeToWorldTransform())
                        : touchArea());
}

bool Control::hasVisibleParents() const {
    // The walk starts at the parent, so this control's own visibility is not checked here.
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace extension
}  // namespace cocos2d
