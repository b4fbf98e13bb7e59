/*
 * By default, start records the node as both original and current target, stop clears only the
 * current one, and an action is done at once.
 */
#include "2d/Action.h"

namespace cocos2d {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

}  // namespace cocos2d
