// Base of actions that run over a duration: the first step after start only starts the clock,
// later steps add the frame time and apply elapsed/duration. Leaves out easing and reverse.
#pragma once

#include "2d/Action.h"

namespace cocos2d {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return _elapsed; }

protected:
    // A zero duration becomes the smallest float so progress stays defined.
    bool initWithDuration(float duration);

    float _elapsed = 0;
    bool _firstTick = true;
};

}  // namespace cocos2d
