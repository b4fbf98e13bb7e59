// One frame of an Animation: a sprite frame and how many delay units it lasts. Leaves out the
// user-info dictionary and the frame-displayed notification.
#pragma once

#include "base/Ref.h"

namespace cocos2d {

class SpriteFrame;

class AnimationFrame : public Ref {
public:
    // A null sprite frame is kept: showing it is ignored (and logged) by the sprite.
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    float getDelayUnits() const { return _delayUnits; }

private:
    AnimationFrame() = default;

    SpriteFrame* _spriteFrame = nullptr;  // retained
    float _delayUnits = 1;
};

}  // namespace cocos2d
