/*
 * Repeats an inner finite action a set number of times by mapping the repeat's progress t onto the
 * inner action's 0..1 progress, one cycle at a time. startWithTarget must come before update,
 * because it resets the cycle count and the first boundary.
 */
#include "2d/Repeat.h"

#include <cmath>

#include "2d/ActionInstant.h"
#include "base/Log.h"
#include "base/Macros.h"

namespace cocos2d {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat: a null action was given");
        return nullptr;
    }
    auto* repeat = new Repeat();
    // The total duration is the inner duration times the count, so a count of 0 gives duration 0.
    repeat->initWithDuration(action->getDuration() * times);
    repeat->_inner = action;
    repeat->_times = times;
    action->retain();
    repeat->_innerIsInstant = dynamic_cast<ActionInstant*>(action) != nullptr;
    // An instant action also fires when the repeat finishes, so the loop runs it once less.
    if (repeat->_innerIsInstant && times > 0) {
        --repeat->_times;
    }
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    CC_SAFE_RELEASE(_inner);
}

void Repeat::startWithTarget(Node* target) {
    _total = 0;
    // The progress at the end of the first cycle: an inner action of 2 s repeated 3 times (6 s)
    // gives 1/3.
    _nextDt = _inner->getDuration() / _duration;
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Repeat::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const float cycle = _inner->getDuration() / _duration;
    if (t >= _nextDt) {
        // Each boundary t has passed finishes the inner action at 1, restarts it and moves the
        // next boundary one cycle on. With a cycle of 1/3, t = 0.7 crosses two boundaries in one
        // call.
        while (t > _nextDt && _total < _times) {
            _inner->update(1);
            ++_total;
            _inner->stop();
            _inner->startWithTarget(_target);
            _nextDt = cycle * (_total + 1);
        }
        if (t >= 1 && _total < _times) {
            ++_total;
        }
        if (!_innerIsInstant) {
            if (_total == _times) {
                _inner->update(1);
                _inner->stop();
            } else {
                _inner->update(t - (_nextDt - cycle));
            }
        }
    } else {
        // Before the first boundary: t = 0.2 with 3 cycles gives inner progress 0.6.
        _inner->update(std::fmod(t * _times, 1.0f));
    }
}

bool Repeat::isDone() const {
    return _total == _times;
}

}  // namespace cocos2d
