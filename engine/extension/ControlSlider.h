// A horizontal slider of three sprites (background, progress, thumb): pressing on the track or
// dragging the thumb sets the value, and every press, move and release sends VALUE_CHANGED.
// Leaves out the file-name constructors' selected-thumb variant and the script bindings.
#pragma once

#include <string>

#include "extension/Control.h"

namespace cocos2d {

class Sprite;

namespace extension {

class ControlSlider : public Control {
public:
    // The thumb's picture, greyed, serves as the pressed thumb. Null if a sprite is null.
    static ControlSlider* create(Sprite* backgroundSprite, Sprite* progressSprite,
                                 Sprite* thumbSprite);
    // Picture files through the texture cache.
    static ControlSlider* create(const char* backgroundFile, const char* progressFile,
                                 const char* thumbFile);
    ~ControlSlider() override;

    // Clamped to [minimum, maximum]; always sends VALUE_CHANGED, even when unchanged.
    void setValue(float value);
    float getValue() const { return _value; }
    // Also the lowest value a touch gives; pushes the maximum up past it if needed.
    void setMinimumValue(float minimumValue);
    float getMinimumValue() const { return _minimumValue; }
    // Also the highest value a touch gives; pushes the minimum below it if needed.
    void setMaximumValue(float maximumValue);
    float getMaximumValue() const { return _maximumValue; }
    void setMinimumAllowedValue(float value) { _minimumAllowedValue = value; }
    float getMinimumAllowedValue() const { return _minimumAllowedValue; }
    void setMaximumAllowedValue(float value) { _maximumAllowedValue = value; }
    float getMaximumAllowedValue() const { return _maximumAllowedValue; }

    Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    Sprite* getProgressSprite() const { return _progressSprite; }
    Sprite* getThumbSprite() const { return _thumbSprite; }
    Sprite* getSelectedThumbSprite() const { return _selectedThumbSprite; }

    // A disabled slider's thumb is half transparent.
    void setEnabled(bool enabled) override;
    void appendDumpFields(std::string& out) const override;

protected:
    ControlSlider() = default;
    // The bounding box widened by half a thumb on each side.
    Rect touchArea() const override;
    bool initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    // The touch in the slider's space, x held to the background's width.
    Vec2 locationFromTouch(Touch* touch) const;
    float valueForLocation(const Vec2& location) const;
    void needsLayout();

    float _value = 0;
    float _minimumValue = 0;
    float _maximumValue = 1;
    float _minimumAllowedValue = 0;
    float _maximumAllowedValue = 0;
    Sprite* _backgroundSprite = nullptr;     // retained
    Sprite* _progressSprite = nullptr;       // retained
    Sprite* _thumbSprite = nullptr;          // retained
    Sprite* _selectedThumbSprite = nullptr;  // retained
    Rect _progressRect;  // the progress picture's whole rectangle in its texture
};

}  // namespace extension
}  // namespace cocos2d
