/*
 * Plays two actions back to back on one timeline: the first owns progress from 0 up to the split,
 * which is its share of the total duration, and the second owns the rest. Longer lists fold into
 * nested pairs, and a lone action is paired with a no-op instant. update remembers which half ran
 * last, so each half is started only once, and the first half is always driven to its end before
 * the second takes over. stop stops only the half that is running.
 */
#include "2d/Sequence.h"

#include "2d/ActionInstant.h"
#include "2d/ActionPairs.h"
#include "base/Log.h"
#include "base/Macros.h"

namespace cocos2d {

namespace {
// Partner of a lone action, so that every sequence is a pair.
class NoOpInstant : public ActionInstant {
public:
    static NoOpInstant* create() {
        auto* action = new NoOpInstant();
        action->autorelease();
        return action;
    }
};
}  // namespace

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!first || !second) {
        log("Sequence: a null action was given");
        return nullptr;
    }
    auto* sequence = new Sequence();
    // The total is the sum of both durations.
    sequence->initWithDuration(first->getDuration() + second->getDuration());
    sequence->_actions[0] = first;
    sequence->_actions[1] = second;
    first->retain();
    second->retain();
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::create(FiniteTimeAction* action1, ...) {
    if (!action1) {
        log("Sequence: no actions given");
        return nullptr;
    }
    va_list args;
    va_start(args, action1);
    FiniteTimeAction* result = foldActionPairs(action1, args, &Sequence::createWithTwoActions,
                                               [] { return NoOpInstant::create(); });
    va_end(args);
    return static_cast<Sequence*>(result);
}

Sequence::~Sequence() {
    CC_SAFE_RELEASE(_actions[0]);
    CC_SAFE_RELEASE(_actions[1]);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Example: a first action of 1 s and a second of 3 s give a split of 0.25.
    _split = _actions[0]->getDuration() / _duration;
    _last = -1;
}

void Sequence::stop() {
    if (_last != -1) {
        _actions[_last]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    int found;
    float localT;
    if (t < _split) {
        found = 0;
        // Example: t = 0.1 with a split of 0.25 gives local progress 0.4.
        localT = _split != 0 ? t / _split : 1;
    } else {
        found = 1;
        // Example: t = 0.625 with a split of 0.25 gives (0.375) / 0.75 = 0.5. A split of 1 means
        // the second action has no length, so it jumps straight to 1.
        localT = _split == 1 ? 1 : (t - _split) / (1 - _split);
    }
    if (found == 1) {
        if (_last == -1) {
            // The first action was skipped over entirely: it still runs to its end.
            _actions[0]->startWithTarget(_target);
            _actions[0]->update(1);
            _actions[0]->stop();
        } else if (_last == 0) {
            _actions[0]->update(1);
            _actions[0]->stop();
        }
    }
    // The same half is already done, so nothing more is sent to it.
    if (found == _last && _actions[found]->isDone()) {
        return;
    }
    // A half is started only when control moves to it.
    if (found != _last) {
        _actions[found]->startWithTarget(_target);
    }
    _actions[found]->update(localT);
    _last = found;
}

}  // namespace cocos2d
