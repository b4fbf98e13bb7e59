/*
 * Moves scale X and Y linearly from the target's scale at start to the stored end values.
 * startWithTarget must precede update, since it records the start scale and the deltas.
 */
#include "2d/ScaleTo.h"

#include "2d/Node.h"

namespace cocos2d {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->_endX = scaleX;
    action->_endY = scaleY;
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

// t = 0 gives the start scale and t = 1 the end; start 1, end 3 and t = 0.5 give 2. A null target
// is skipped.
void ScaleTo::update(float t) {
    if (_target) {
        _target->setScaleX(_startX + _deltaX * t);
        _target->setScaleY(_startY + _deltaY * t);
    }
}

}  // namespace cocos2d
