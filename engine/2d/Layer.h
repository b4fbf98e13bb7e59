// A window-sized node for one screen; it draws nothing and does not block input.
// Leaves out the built-in touch, accelerometer and keypad handlers (setTouchEnabled & co.).
#pragma once

#include "2d/Node.h"

namespace cocos2d {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

}  // namespace cocos2d
