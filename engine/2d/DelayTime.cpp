/*
 * An interval action that only passes time: update ignores its progress, so nothing changes.
 */
#include "2d/DelayTime.h"

namespace cocos2d {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void DelayTime::update(float) {}

}  // namespace cocos2d
