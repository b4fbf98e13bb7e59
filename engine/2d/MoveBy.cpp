/*
 * A relative move that adds its own offset on top of wherever other code moves the target
 * meanwhile.
 */
#include "2d/MoveBy.h"

#include "2d/Node.h"

namespace cocos2d {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->_delta = delta;
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) {
        return;
    }
    // Folds in outside moves made since the last step. With delta (10,0), the target is at (5,0)
    // at t 0.5; if it is nudged to (5,3), it ends at (10,3) at t 1.
    _start += _target->getPosition() - _previous;
    _previous = _start + _delta * t;
    _target->setPosition(_previous);
}

}  // namespace cocos2d
