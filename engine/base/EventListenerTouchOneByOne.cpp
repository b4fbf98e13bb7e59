/*
 * Creates a single-touch listener whose first reference goes to the autorelease pool.
 */
#include "base/EventListenerTouchOneByOne.h"

namespace cocos2d {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

}  // namespace cocos2d
