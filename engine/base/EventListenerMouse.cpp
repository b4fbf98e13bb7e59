/*
 * Creates a mouse listener whose first reference goes to the autorelease pool.
 */
#include "base/EventListenerMouse.h"

namespace cocos2d {

EventListenerMouse* EventListenerMouse::create() {
    auto* listener = new EventListenerMouse();
    listener->autorelease();
    return listener;
}

}  // namespace cocos2d
