// Instant action that calls a function, or a member of a retained selector target, with the
// node running the action. Leaves out the script handler form.
#pragma once

#include <functional>

#include "2d/CallFunc.h"

namespace cocos2d {

class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    // The target is retained while the action lives; it may be any Ref the member tolerates.
    static CallFuncN* create(Ref* selectorTarget, SEL_CallFuncN selector);

    void execute() override;

private:
    CallFuncN() = default;

    std::function<void(Node*)> _functionN;
    SEL_CallFuncN _selectorN = nullptr;
};

}  // namespace cocos2d
