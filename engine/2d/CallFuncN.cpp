#include "2d/CallFuncN.h"

namespace cocos2d {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    auto* action = new CallFuncN();
    action->_functionN = func;
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CallFuncN selector) {
    auto* action = new CallFuncN();
    action->setSelectorTarget(selectorTarget);
    action->_selectorN = selector;
    action->autorelease();
    return action;
}

void CallFuncN::execute() {
    if (_functionN) {
        _functionN(_target);
    } else if (_selectorTarget && _selectorN) {
        // Through a local: GCC 12 with the address and undefined-behaviour sanitizers, optimising,
        // breaks ->* applied directly to a member inherited from the base class.
        Ref* selectorTarget = _selectorTarget;
        (selectorTarget->*_selectorN)(_target);
    }
}

}  // namespace cocos2d
