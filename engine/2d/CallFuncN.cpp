#include "2d/CallFuncN.h"

namespace cocos2d {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    auto* action = new CallFuncN();
    action->_function = func;
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CallFuncN selector) {
    auto* action = new CallFuncN();
    action->_selectorTarget = selectorTarget;
    action->_selector = selector;
    if (selectorTarget) {
        selectorTarget->retain();
    }
    action->autorelease();
    return action;
}

CallFuncN::~CallFuncN() {
    if (_selectorTarget) {
        _selectorTarget->release();
    }
}

void CallFuncN::update(float) {
    if (_function) {
        _function(_target);
    } else if (_selectorTarget && _selector) {
        (_selectorTarget->*_selector)(_target);
    }
}

}  // namespace cocos2d
