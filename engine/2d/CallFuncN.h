// Instant action that calls a function, or a member of a retained selector target, with the
// node running the action. Leaves out the script handler form.
#pragma once

#include <functional>

#include "2d/ActionInstant.h"

namespace cocos2d {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    // The target is retained while the action lives; it may be any Ref the member tolerates.
    static CallFuncN* create(Ref* selectorTarget, SEL_CallFuncN selector);
    ~CallFuncN() override;

    void update(float t) override;

private:
    std::function<void(Node*)> _function;
    Ref* _selectorTarget = nullptr;
    SEL_CallFuncN _selector = nullptr;
};

}  // namespace cocos2d
