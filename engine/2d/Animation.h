// A sequence of sprite frames with a delay per unit, a loop count and whether the sprite gets
// its original frame back when the animation stops. Leaves out the animation cache and the
// plist animation format.
#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace cocos2d {

class AnimationFrame;
class SpriteFrame;

class Animation : public Ref {
public:
    // No frames, delay 0, one loop, original frame not restored.
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0, unsigned int loops = 1);
    ~Animation() override;

    // Appends a frame worth one delay unit.
    void addSpriteFrame(SpriteFrame* frame);
    // Through the texture cache, the whole picture; a file that does not load is skipped.
    void addSpriteFrameWithFile(const std::string& filename);

    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned int loops) { _loops = loops; }
    unsigned int getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

    const std::vector<AnimationFrame*>& getFrames() const { return _frames; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    // One loop: total units times the delay per unit.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }

private:
    Animation() = default;

    std::vector<AnimationFrame*> _frames;  // retained
    float _totalDelayUnits = 0;
    float _delayPerUnit = 0;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace cocos2d
