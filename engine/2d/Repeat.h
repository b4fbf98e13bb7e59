// Runs an action a number of times, restarting it each cycle.
// Leaves out reverse() and clone().
#pragma once

#include "2d/ActionInterval.h"

namespace cocos2d {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 0;
    unsigned int _total = 0;
    float _nextDt = 0;
    bool _innerIsInstant = false;
};

}  // namespace cocos2d
