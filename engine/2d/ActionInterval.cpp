/*
 * Tracks elapsed time for duration-based actions and turns it into progress clamped to 0..1 for
 * update.
 */
#include "2d/ActionInterval.h"

#include <algorithm>
#include <cfloat>

namespace cocos2d {

bool ActionInterval::initWithDuration(float duration) {
    _duration = duration == 0 ? FLT_EPSILON : duration;
    _elapsed = 0;
    _firstTick = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

// The first step after start ignores dt and applies progress 0. For example, a 2 s action stepped
// with dt 0.5 reaches progress 0, then 0.25, then 0.5.
void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0;
    } else {
        _elapsed += dt;
    }
    // The inner max also covers a zero duration set later through setDuration, which bypasses
    // initWithDuration.
    update(std::max(0.0f, std::min(1.0f, _elapsed / std::max(_duration, FLT_EPSILON))));
}

bool ActionInterval::isDone() const {
    return _elapsed >= _duration;
}

}  // namespace cocos2d
