/*
 * Reuses ScaleTo's linear interpolation: the factors sit in the end fields until start, when they
 * become deltas from the start scale.
 */
#include "2d/ScaleBy.h"

namespace cocos2d {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->_endX = factorX;
    action->_endY = factorY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // _endX/_endY hold the factors here.
    _deltaX = _startX * _endX - _startX;
    _deltaY = _startY * _endY - _startY;
}

}  // namespace cocos2d
