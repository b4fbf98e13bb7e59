// Runs actions one after the other: create(a, b, c, nullptr) nests pairwise ((a, b), c); a
// trailing instant action fires in the frame the total duration is reached.
// Leaves out reverse(), clone() and the Vector<> overload.
#pragma once

#include "2d/ActionInterval.h"

namespace cocos2d {

class Sequence : public ActionInterval {
public:
    // The list ends with nullptr.
    static Sequence* create(FiniteTimeAction* action1, ...);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* _actions[2] = {nullptr, nullptr};
    float _split = 0;
    int _last = -1;
};

}  // namespace cocos2d
