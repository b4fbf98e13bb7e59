// Runs an interval action again and again without end, carrying each cycle's overshoot into
// the next so the rhythm does not drift. Leaves out reverse() and clone().
#pragma once

#include "2d/ActionInterval.h"

namespace cocos2d {

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

private:
    ActionInterval* _inner = nullptr;
};

}  // namespace cocos2d
