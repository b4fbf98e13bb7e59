#include "2d/ActionInstant.h"

namespace cocos2d {

// One step applies full progress, update(1), whatever the frame time.
void ActionInstant::step(float) {
    update(1);
}

bool ActionInstant::isDone() const {
    return true;
}

}  // namespace cocos2d
