// Shows an Animation's frames on a Sprite target over the animation's duration times its
// loops; several frames due in one step are applied in order. Leaves out reverse(), clone() and
// the frame-displayed notification.
#pragma once

#include <cstddef>
#include <vector>

#include "2d/ActionInterval.h"

namespace cocos2d {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return _animation; }

    void startWithTarget(Node* target) override;
    // Puts the original frame back when the animation asks for it.
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;
    bool initWithAnimation(Animation* animation);

    Animation* _animation = nullptr;        // retained
    SpriteFrame* _originalFrame = nullptr;  // retained while running
    // Start of each frame as a fraction of one loop.
    std::vector<float> _splitTimes;
    size_t _nextFrame = 0;
    unsigned int _executedLoops = 0;
};

}  // namespace cocos2d
