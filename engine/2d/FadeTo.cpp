/*
 * Interpolates a node's opacity linearly from the value read when the action starts to a fixed
 * goal.
 */
#include "2d/FadeTo.h"

#include "2d/Node.h"

namespace cocos2d {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration, opacity);
    action->autorelease();
    return action;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) {
        // The uint8_t operands promote to int and then float, so the difference can go negative:
        // from 200 to 0 at t = 0.5 gives 100, with fractions truncated.
        _target->setOpacity(static_cast<uint8_t>(_fromOpacity + (_toOpacity - _fromOpacity) * t));
    }
}

}  // namespace cocos2d
