// Mouse listener: each handler is optional; every listener gets every mouse event unless a
// handler stops propagation. Leaves out nothing of the original.
#pragma once

#include <functional>

#include "base/EventListener.h"

namespace cocos2d {

class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();

    std::function<void(Event*)> onMouseDown;
    std::function<void(Event*)> onMouseUp;
    std::function<void(Event*)> onMouseMove;
    std::function<void(Event*)> onMouseScroll;

    bool checkAvailable() const override { return true; }

private:
    EventListenerMouse() : EventListener(Type::MOUSE) {}
};

}  // namespace cocos2d
