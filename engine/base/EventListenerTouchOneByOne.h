// Single-touch listener: onTouchBegan returning true claims the touch, whose later phases then
// go to this listener only; a swallowing claim hides the touch from the listeners after it.
// Leaves out nothing of the original; the all-at-once kind is not provided.
#pragma once

#include <functional>
#include <vector>

#include "base/EventListener.h"

namespace cocos2d {

class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // onTouchBegan is required.
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool _swallowTouches = false;
    std::vector<Touch*> _claimedTouches;  // weak
};

}  // namespace cocos2d
