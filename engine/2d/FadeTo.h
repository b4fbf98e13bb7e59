// Fades the target's opacity from its value at start to a final opacity (values truncated).
// Leaves out reverse() and clone().
#pragma once

#include <cstdint>

#include "2d/ActionInterval.h"

namespace cocos2d {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDuration(float duration, uint8_t opacity);

    uint8_t _fromOpacity = 0;
    uint8_t _toOpacity = 0;
};

}  // namespace cocos2d
