/*
 * Creates an autoreleased AnimationFrame that retains its sprite frame until it is destroyed; the
 * safe retain and release macros let a null sprite frame through.
 */
#include "2d/AnimationFrame.h"

#include "2d/SpriteFrame.h"
#include "base/Macros.h"

namespace cocos2d {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits) {
    auto* frame = new AnimationFrame();
    CC_SAFE_RETAIN(spriteFrame);
    frame->_spriteFrame = spriteFrame;
    frame->_delayUnits = delayUnits;
    frame->autorelease();
    return frame;
}

AnimationFrame::~AnimationFrame() {
    CC_SAFE_RELEASE(_spriteFrame);
}

}  // namespace cocos2d
