// Runs actions side by side on the same progress; the shorter is padded with a delay.
// Leaves out reverse(), clone() and the Vector<> overload.
#pragma once

#include "2d/ActionInterval.h"

namespace cocos2d {

class Spawn : public ActionInterval {
public:
    // The list ends with nullptr.
    static Spawn* create(FiniteTimeAction* action1, ...);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* _one = nullptr;
    FiniteTimeAction* _two = nullptr;
};

}  // namespace cocos2d
