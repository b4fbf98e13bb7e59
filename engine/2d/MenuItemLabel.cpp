/*
 * A menu item wrapping a label child. Pressing runs a tagged ScaleTo up to 1.2 times the resting
 * scale, releasing runs one back, and activating snaps back to the resting scale before the
 * call-back. Disabling saves the real colour and shows the disabled grey, which cascades to the
 * label; enabling restores the saved colour.
 */
#include "2d/MenuItemLabel.h"

#include "2d/Label.h"
#include "2d/LabelProtocol.h"
#include "2d/LabelTTF.h"
#include "2d/ScaleTo.h"
#include "base/DumpFormat.h"

namespace cocos2d {

namespace {
// Tags the press zoom so that a new press or release replaces it.
constexpr int kZoomActionTag = 0x5a4f4f4d;
constexpr float kZoomDuration = 0.1f;
constexpr float kZoomFactor = 1.2f;
}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& callback) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemLabel* MenuItemLabel::create(Node* label) {
    return create(label, ccMenuCallback());
}

bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& callback) {
    initWithCallback(callback);
    _originalScale = 1;
    _colorBackup = Color3B::WHITE;
    setDisabledColor(Color3B(126, 126, 126));
    setLabel(label);
    // Cascading is turned on after the label is added, so the item's colour and opacity reach it
    // at once and on every later change.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == _label) {
        return;
    }
    if (_label) {
        removeChild(_label, true);
    }
    _label = label;
    if (label) {
        // The bottom-left anchor makes the label fill the item's content rectangle from its
        // origin.
        label->setAnchorPoint(Vec2::ZERO);
        setContentSize(label->getContentSize());
        addChild(label);
    }
}

void MenuItemLabel::setString(const std::string& text) {
    // A label without LabelProtocol keeps its text and size unchanged.
    if (auto* protocol = dynamic_cast<LabelProtocol*>(_label)) {
        protocol->setString(text);
        setContentSize(_label->getContentSize());
    }
}

void MenuItemLabel::activate() {
    if (!_enabled) {
        return;
    }
    // Stops every action on the item, not only the zoom, and restores the resting scale before the
    // call-back runs.
    stopAllActions();
    setScale(_originalScale);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!_enabled) {
        return;
    }
    MenuItem::selected();
    // A zoom that is still running means the item is mid-animation, so the recorded resting scale
    // is kept. For example, press at 1, release at 1.1 and press again: the target stays 1.2
    // rather than 1.32.
    if (Action* zoom = getActionByTag(kZoomActionTag)) {
        stopAction(zoom);
    } else {
        _originalScale = getScale();
    }
    Action* zoomIn = ScaleTo::create(kZoomDuration, _originalScale * kZoomFactor);
    zoomIn->setTag(kZoomActionTag);
    runAction(zoomIn);
}

void MenuItemLabel::unselected() {
    if (!_enabled) {
        return;
    }
    MenuItem::unselected();
    stopActionByTag(kZoomActionTag);
    Action* zoomOut = ScaleTo::create(kZoomDuration, _originalScale);
    zoomOut->setTag(kZoomActionTag);
    runAction(zoomOut);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // The colour is backed up only on a real change, so disabling twice does not save the grey as
    // the colour to restore.
    if (enabled != _enabled) {
        if (enabled) {
            setColor(_colorBackup);
        } else {
            _colorBackup = getColor();
            setColor(_disabledColor);
        }
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::appendDumpFields(std::string& out) const {
    if (const auto* label = dynamic_cast<const Label*>(_label)) {
        label->appendTextFields(out);
    } else if (const auto* ttf = dynamic_cast<const LabelTTF*>(_label)) {
        ttf->getRenderLabel()->appendTextFields(out);
    }
    // This is the real colour, which is the grey while the item is disabled.
    out += " color=" + dump::color(_realColor);
}

}  // namespace cocos2d
