// Instant action that calls a function, or a member of a selector target that it retains.
// Leaves out the script handler form and CallFuncND/__CCCallFuncO.
#pragma once

#include <functional>

#include "2d/ActionInstant.h"

namespace cocos2d {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    // The target is retained while the action lives; it may be any Ref the member tolerates.
    static CallFunc* create(Ref* selectorTarget, SEL_CallFunc selector);
    ~CallFunc() override;

    void update(float t) override;
    // Makes the call (update's whole work).
    virtual void execute();

protected:
    CallFunc() = default;
    // Keeps the target alive until this action goes.
    void setSelectorTarget(Ref* selectorTarget);

    Ref* _selectorTarget = nullptr;  // retained

private:
    std::function<void()> _function;
    SEL_CallFunc _selector = nullptr;
};

}  // namespace cocos2d
