/*
 * Stores touch points as window pixels and flips y against the window height to give view
 * coordinates. setTouchInfo shifts the current point into the previous one before storing the new
 * one.
 */
#include "base/Touch.h"

#include "base/Director.h"

namespace cocos2d {

namespace {
// With a window 600 high, window y 100 becomes view y 500, while x passes through unchanged.
Vec2 toView(const Vec2& windowPoint) {
    return Vec2(windowPoint.x, Director::getInstance()->getWinSize().height - windowPoint.y);
}
}  // namespace

Vec2 Touch::getLocation() const {
    return toView(_point);
}

Vec2 Touch::getPreviousLocation() const {
    return toView(_prevPoint);
}

Vec2 Touch::getStartLocation() const {
    return toView(_startPoint);
}

void Touch::setTouchInfo(int id, float x, float y) {
    _id = id;
    // On the first call the previous point equals the new one, so getDelta starts at zero.
    _prevPoint = _started ? _point : Vec2(x, y);
    _point = Vec2(x, y);
    if (!_started) {
        _startPoint = _point;
        _started = true;
    }
}

}  // namespace cocos2d
