/*
 * Plays an Animation on a Sprite by first computing each frame's start as a fraction of one loop.
 * Each update then shows every frame whose start has been reached. Loops are handled by scaling
 * progress by the loop count and restarting the frame index whenever a new loop begins. A target
 * that is not a Sprite still runs for the full duration, but no frame is shown on it.
 */
#include "2d/Animate.h"

#include "2d/Animation.h"
#include "2d/AnimationFrame.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "base/Macros.h"

namespace cocos2d {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        return nullptr;
    }
    auto* action = new Animate();
    action->initWithAnimation(animation);
    action->autorelease();
    return action;
}

Animate::~Animate() {
    CC_SAFE_RELEASE(_animation);
    CC_SAFE_RELEASE(_originalFrame);
}

// Three one-unit frames give a total of 3 and split times 0, 1/3 and 2/3. With delay 0.1 and 2
// loops the duration is 0.3 * 2 = 0.6 s. When the total is zero, every split time is 0.
bool Animate::initWithAnimation(Animation* animation) {
    animation->retain();
    _animation = animation;
    const float totalUnits = animation->getTotalDelayUnits();
    float unitsBefore = 0;
    for (AnimationFrame* frame : animation->getFrames()) {
        _splitTimes.push_back(totalUnits > 0 ? unitsBefore / totalUnits : 0);
        unitsBefore += frame->getDelayUnits();
    }
    return ActionInterval::initWithDuration(animation->getDuration() *
                                            static_cast<float>(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Releases any frame kept from an earlier run before possibly retaining the current one.
    CC_SAFE_RELEASE_NULL(_originalFrame);
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && _animation->getRestoreOriginalFrame()) {
        _originalFrame = sprite->getSpriteFrame();
        CC_SAFE_RETAIN(_originalFrame);
    }
    _nextFrame = 0;
    _executedLoops = 0;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _originalFrame) {
        sprite->setSpriteFrame(_originalFrame);
    }
    CC_SAFE_RELEASE_NULL(_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    // At t = 1 the loop arithmetic is skipped, so the final loop's last frames are still applied
    // instead of wrapping to fraction 0. With 2 loops, t = 0.6 becomes 1.2: loop 1 restarts the
    // frames and leaves a fraction of 0.2.
    if (t < 1.0f) {
        t *= static_cast<float>(_animation->getLoops());
        const auto loop = static_cast<unsigned int>(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        t -= static_cast<float>(loop);
    }
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const std::vector<AnimationFrame*>& frames = _animation->getFrames();
    // Every frame whose start is now reached is shown in turn, so a long step ends on the latest
    // frame due.
    while (_nextFrame < frames.size() && _splitTimes[_nextFrame] <= t) {
        if (sprite) {
            sprite->setSpriteFrame(frames[_nextFrame]->getSpriteFrame());
        }
        ++_nextFrame;
    }
}

}  // namespace cocos2d
