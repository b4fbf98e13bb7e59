/*
 * A FadeTo aimed at opacity 255, started from the target's current opacity.
 */
#include "2d/FadeIn.h"

namespace cocos2d {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration, 255);
    action->autorelease();
    return action;
}

}  // namespace cocos2d
