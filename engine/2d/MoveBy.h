// Moves the target by a delta over a duration; moves made by others meanwhile add up.
// Leaves out reverse() and clone().
#pragma once

#include "2d/ActionInterval.h"
#include "base/Types.h"

namespace cocos2d {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

}  // namespace cocos2d
