// Scales the target from its scale at start to a final scale, linearly.
// Leaves out the Z scale of the original.
#pragma once

#include "2d/ActionInterval.h"

namespace cocos2d {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1, _startY = 1;
    float _endX = 1, _endY = 1;
    float _deltaX = 0, _deltaY = 0;
};

}  // namespace cocos2d
