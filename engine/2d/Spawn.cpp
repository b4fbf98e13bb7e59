/*
 * Runs two actions on one shared progress over the longer of their durations. The shorter one is
 * wrapped in a sequence with a delay for the difference, so both reach 1 at the same t. Longer
 * lists fold into nested pairs, and a lone action is paired with a zero delay. startWithTarget,
 * stop and update are passed to both, first then second.
 */
#include "2d/Spawn.h"

#include "2d/ActionPairs.h"
#include "2d/DelayTime.h"
#include "2d/Sequence.h"
#include "base/Log.h"
#include "base/Macros.h"

namespace cocos2d {

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!first || !second) {
        log("Spawn: a null action was given");
        return nullptr;
    }
    const float d1 = first->getDuration();
    const float d2 = second->getDuration();
    auto* spawn = new Spawn();
    spawn->initWithDuration(d1 > d2 ? d1 : d2);
    // Example: 2 s and 0.5 s turn the second into a sequence of itself and a 1.5 s delay, both
    // then lasting 2 s. Equal durations need no padding.
    if (d1 > d2) {
        second = Sequence::createWithTwoActions(second, DelayTime::create(d1 - d2));
    } else if (d2 > d1) {
        first = Sequence::createWithTwoActions(first, DelayTime::create(d2 - d1));
    }
    spawn->_one = first;
    spawn->_two = second;
    // The retain falls on the stored actions, which may be the wrapping sequences; each wrapper
    // holds its own retain of the original action.
    first->retain();
    second->retain();
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::create(FiniteTimeAction* action1, ...) {
    if (!action1) {
        log("Spawn: no actions given");
        return nullptr;
    }
    va_list args;
    va_start(args, action1);
    FiniteTimeAction* result = foldActionPairs(action1, args, &Spawn::createWithTwoActions,
                                               [] { return DelayTime::create(0); });
    va_end(args);
    return static_cast<Spawn*>(result);
}

Spawn::~Spawn() {
    CC_SAFE_RELEASE(_one);
    CC_SAFE_RELEASE(_two);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _one->startWithTarget(target);
    _two->startWithTarget(target);
}

void Spawn::stop() {
    _one->stop();
    _two->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    _one->update(t);
    _two->update(t);
}

}  // namespace cocos2d
