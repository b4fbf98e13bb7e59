/*
 * Loops an interval action with no end by stepping the inner action directly. When the inner
 * action finishes, it is restarted and fed the time it ran past its end. isDone is always false,
 * so only a stop from outside ends it.
 */
#include "2d/RepeatForever.h"

#include <cmath>

#include "base/Log.h"
#include "base/Macros.h"

namespace cocos2d {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: a null action was given");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->initWithDuration(action->getDuration());
    repeat->_inner = action;
    action->retain();
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    CC_SAFE_RELEASE(_inner);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    if (_inner->isDone()) {
        // Example: an inner duration of 1 with elapsed 1.25 carries 0.25 into the next cycle. fmod
        // trims the overshoot when a single frame spans more than one whole cycle.
        float overshoot = _inner->getElapsed() - _inner->getDuration();
        if (overshoot > _inner->getDuration()) {
            overshoot = std::fmod(overshoot, _inner->getDuration());
        }
        _inner->startWithTarget(_target);
        _inner->step(0);
        _inner->step(overshoot);
    }
}

bool RepeatForever::isDone() const {
    return false;
}

}  // namespace cocos2d
