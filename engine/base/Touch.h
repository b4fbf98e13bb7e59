// One finger (here: the left mouse button): its id and its points, stored as window pixels
// from the top-left and returned in view coordinates (y up). Leaves out force and pressure.
#pragma once

#include "base/Ref.h"
#include "base/Types.h"

namespace cocos2d {

class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return _id; }
    // View coordinates: origin bottom-left, y up.
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    // Window pixels: origin top-left, y down.
    Vec2 getLocationInView() const { return _point; }
    Vec2 getPreviousLocationInView() const { return _prevPoint; }
    Vec2 getStartLocationInView() const { return _startPoint; }

    // x, y in window pixels; the first call also sets the start point.
    void setTouchInfo(int id, float x, float y);

private:
    int _id = 0;
    bool _started = false;
    Vec2 _point;
    Vec2 _prevPoint;
    Vec2 _startPoint;
};

}  // namespace cocos2d
