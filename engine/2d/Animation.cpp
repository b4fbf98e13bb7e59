/*
 * Builds an Animation as a list of retained AnimationFrame entries. Each frame is added at one
 * delay unit, so the total unit count equals the frame count.
 */
#include "2d/Animation.h"

#include "2d/AnimationFrame.h"
#include "2d/SpriteFrame.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation::~Animation() {
    for (AnimationFrame* frame : _frames) {
        frame->release();
    }
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    AnimationFrame* entry = AnimationFrame::create(frame, 1);
    // The autoreleased entry is retained here and released in the destructor. _totalDelayUnits
    // keeps the sum that getDuration and Animate's split times use.
    entry->retain();
    _frames.push_back(entry);
    _totalDelayUnits += 1;
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    // A file that the texture cache cannot load adds nothing and leaves the unit count unchanged.
    // A loaded file becomes a frame covering the whole texture, named after the file.
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        return;
    }
    const Size size = texture->getContentSize();
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height));
    frame->setName(filename);
    addSpriteFrame(frame);
}

}  // namespace cocos2d
