// Scales the target from its start scale S0 to S0 times a factor.
// Leaves out reverse() and the Z scale.
#pragma once

#include "2d/ScaleTo.h"

namespace cocos2d {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
};

}  // namespace cocos2d
