// Base of actions that happen at once: one step applies them fully and they are done.
// Leaves out Show, Hide, Place, FlipX/Y and RemoveSelf, which this game does not run.
#pragma once

#include "2d/Action.h"

namespace cocos2d {

class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override;
};

}  // namespace cocos2d
