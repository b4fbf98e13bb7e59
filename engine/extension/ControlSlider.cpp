/*
 * A horizontal slider built from a background, a progress sprite cropped at the thumb's x, and a
 * thumb with a grey twin shown while dragging. setValue clamps the value to the minimum and
 * maximum, repositions the thumb and progress through needsLayout, and sends VALUE_CHANGED each
 * time, even when the value is unchanged. Touches are mapped to an x within the background's width
 * and then to a value clamped by the allowed bounds set in setMinimumValue and setMaximumValue.
 */
#include "extension/ControlSlider.h"

#include <algorithm>

#include "2d/Sprite.h"
#include "base/DumpFormat.h"
#include "base/Macros.h"
#include "base/Touch.h"

namespace cocos2d {
namespace extension {

ControlSlider* ControlSlider::create(Sprite* backgroundSprite, Sprite* progressSprite,
                                     Sprite* thumbSprite) {
    auto* slider = new ControlSlider();
    if (slider->initWithSprites(backgroundSprite, progressSprite, thumbSprite)) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

ControlSlider* ControlSlider::create(const char* backgroundFile, const char* progressFile,
                                     const char* thumbFile) {
    // Any Sprite::create that fails returns null, which the other overload rejects, so this create
    // then returns nullptr.
    return create(Sprite::create(backgroundFile), Sprite::create(progressFile),
                  Sprite::create(thumbFile));
}

ControlSlider::~ControlSlider() {
    CC_SAFE_RELEASE(_backgroundSprite);
    CC_SAFE_RELEASE(_progressSprite);
    CC_SAFE_RELEASE(_thumbSprite);
    CC_SAFE_RELEASE(_selectedThumbSprite);
}

bool ControlSlider::initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite,
                                    Sprite* thumbSprite) {
    // Both early returns happen before any sprite is retained.
    if (!backgroundSprite || !progressSprite || !thumbSprite || !Control::init()) {
        return false;
    }
    // The pressed thumb shares the thumb's texture and rect; the grey tint is what sets it apart
    // while dragging.
    Sprite* selectedThumb =
        Sprite::createWithTexture(thumbSprite->getTexture(), thumbSprite->getTextureRect());
    if (!selectedThumb) {
        return false;
    }
    selectedThumb->setColor(Color3B::GRAY);
    ignoreAnchorPointForPosition(false);
    // These retains are separate from addChild below and are released in the destructor.
    for (Sprite* sprite : {backgroundSprite, progressSprite, thumbSprite, selectedThumb}) {
        sprite->retain();
    }
    _backgroundSprite = backgroundSprite;
    _progressSprite = progressSprite;
    _thumbSprite = thumbSprite;
    _selectedThumbSprite = selectedThumb;
    _progressRect = progressSprite->getTextureRect();

    // Both boxes are centred on the origin here, so their union is the larger of each side.
    const Size& bg = backgroundSprite->getContentSize();
    const Size& thumb = thumbSprite->getContentSize();
    // A 200x20 background with a 30x40 thumb gives a content size of 200x40.
    setContentSize(Size(std::max(bg.width, thumb.width), std::max(bg.height, thumb.height)));
    const float midY = _contentSize.height / 2;

    _backgroundSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    _backgroundSprite->setPosition(_contentSize.width / 2, midY);
    addChild(_backgroundSprite);
    // The progress is anchored at its left edge at x 0, so cropping its texture rect makes it grow
    // to the right from the slider's left.
    _progressSprite->setAnchorPoint(Vec2(0, 0.5f));
    _progressSprite->setPosition(0, midY);
    addChild(_progressSprite);
    // The thumb keeps its own anchor; needsLayout sets its x.
    _thumbSprite->setPosition(0, midY);
    addChild(_thumbSprite);
    _selectedThumbSprite->setPosition(0, midY);
    _selectedThumbSprite->setVisible(false);
    addChild(_selectedThumbSprite);

    _minimumValue = 0;
    _maximumValue = 1;
    // This VALUE_CHANGED is sent before any target can register, so it reaches nobody.
    setValue(_minimumValue);
    return true;
}

void ControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (_thumbSprite) {
        // Only the normal thumb is dimmed; the pressed thumb keeps its opacity.
        _thumbSprite->setOpacity(enabled ? 255 : 128);
    }
}

void ControlSlider::setValue(float value) {
    // With range 0..1, a value of 1.5 becomes 1 and -3 becomes 0.
    _value = std::min(std::max(value, _minimumValue), _maximumValue);
    needsLayout();
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlSlider::setMinimumValue(float minimumValue) {
    _minimumValue = minimumValue;
    _minimumAllowedValue = minimumValue;
    // Keeps the maximum above the minimum: setting the minimum to 5 while the maximum is 1 makes
    // the maximum 6, and the value is then re-clamped.
    if (_minimumValue >= _maximumValue) {
        _maximumValue = _minimumValue + 1;
    }
    setValue(_value);
}

void ControlSlider::setMaximumValue(float maximumValue) {
    _maximumValue = maximumValue;
    _maximumAllowedValue = maximumValue;
    if (_maximumValue <= _minimumValue) {
        _minimumValue = _maximumValue - 1;
    }
    setValue(_value);
}

void ControlSlider::needsLayout() {
    // With value 0.25 in a range of 0..1 and a background 200 wide, the thumb goes to x 50.
    const float percent = (_value - _minimumValue) / (_maximumValue - _minimumValue);
    Vec2 thumbPosition = _thumbSprite->getPosition();
    thumbPosition.x = percent * _backgroundSprite->getContentSize().width;
    _thumbSprite->setPosition(thumbPosition);
    _selectedThumbSprite->setPosition(thumbPosition);
    // The progress shows the left part of its picture, never more than the picture itself.
    Rect shown = _progressRect;
    // A thumb at 50 with a progress picture 180 wide shows 50 of it; a thumb at 190 shows all 180.
    shown.size.width = std::min(std::max(thumbPosition.x, 0.0f), _progressRect.size.width);
    _progressSprite->setTextureRect(shown, _progressSprite->isTextureRectRotated(), shown.size);
}

Rect ControlSlider::touchArea() const {
    // The parent-space box is widened by one thumb width, half on each side. With width 200 and a
    // 30-wide thumb, it spans -15 to 215 relative to the old origin.
    Rect box = getBoundingBox();
    const float thumbWidth = _thumbSprite->getContentSize().width;
    box.size.width += thumbWidth;
    box.origin.x -= thumbWidth / 2;
    return box;
}

Vec2 ControlSlider::locationFromTouch(Touch* touch) const {
    Vec2 location = convertToNodeSpace(touch->getLocation());
    // Dragging past either end pins x at 0 or at the full background width.
    location.x = std::min(std::max(location.x, 0.0f), _backgroundSprite->getContentSize().width);
    return location;
}

float ControlSlider::valueForLocation(const Vec2& location) const {
    // This is the inverse of needsLayout: x 50 of 200 in a range of 0..1 gives 0.25.
    const float percent = location.x / _backgroundSprite->getContentSize().width;
    const float value = _minimumValue + percent * (_maximumValue - _minimumValue);
    return std::max(std::min(value, _maximumAllowedValue), _minimumAllowedValue);
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*) {
    // A touch is claimed only if it is inside, the slider is enabled and the slider is visible;
    // otherwise it is left unclaimed.
    if (!isTouchInside(touch) || !_enabled || !_visible) {
        return false;
    }
    setSelected(true);
    _thumbSprite->setVisible(false);
    _selectedThumbSprite->setVisible(true);
    setValue(valueForLocation(locationFromTouch(touch)));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) {
    // There is no inside test here, so a drag that leaves the area keeps moving the value, clamped
    // at the ends.
    setValue(valueForLocation(locationFromTouch(touch)));
}

void ControlSlider::onTouchEnded(Touch*, Event*) {
    if (isSelected()) {
        // The value is re-derived from the thumb's x on release, which sends VALUE_CHANGED once
        // more.
        setValue(valueForLocation(_thumbSprite->getPosition()));
    }
    _thumbSprite->setVisible(true);
    _selectedThumbSprite->setVisible(false);
    setSelected(false);
}

void ControlSlider::appendDumpFields(std::string& out) const {
    // Each field starts with a space so it can follow the fields written before it.
    out += " value=" + dump::number(_value) + " min=" + dump::number(_minimumValue) +
           " max=" + dump::number(_maximumValue);
}

}  // namespace extension
}  // namespace cocos2d
