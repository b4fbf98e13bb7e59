/*
 * An action whose update calls a std::function or, when that is empty, a member-function selector
 * on a retained Ref target.
 */
#include "2d/CallFunc.h"

namespace cocos2d {

CallFunc* CallFunc::create(const std::function<void()>& func) {
    auto* action = new CallFunc();
    action->_function = func;
    action->autorelease();
    return action;
}

CallFunc* CallFunc::create(Ref* selectorTarget, SEL_CallFunc selector) {
    auto* action = new CallFunc();
    action->setSelectorTarget(selectorTarget);
    action->_selector = selector;
    action->autorelease();
    return action;
}

CallFunc::~CallFunc() {
    if (_selectorTarget) {
        _selectorTarget->release();
    }
}

// Retaining the new target before releasing the old one keeps it alive when the same object is set
// again.
void CallFunc::setSelectorTarget(Ref* selectorTarget) {
    if (selectorTarget) {
        selectorTarget->retain();
    }
    if (_selectorTarget) {
        _selectorTarget->release();
    }
    _selectorTarget = selectorTarget;
}

void CallFunc::update(float) {
    execute();
}

// The function takes priority over the selector; with neither set, execution does nothing.
void CallFunc::execute() {
    if (_function) {
        _function();
    } else if (_selectorTarget && _selector) {
        (_selectorTarget->*_selector)();
    }
}

}  // namespace cocos2d
