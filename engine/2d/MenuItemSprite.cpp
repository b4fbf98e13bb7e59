/*
 * A menu item that swaps among child images tagged 1, 2 and 3 for normal, selected and disabled.
 * The setters go through replaceImage, which re-runs updateImagesVisibility. After that, selected
 * and unselected flip visibility directly, and setEnabled re-runs the update only on a real
 * change. The item's size follows the normal image alone, and cascading lets the item's colour and
 * opacity reach whichever image is shown.
 */
#include "2d/MenuItemSprite.h"

#include "2d/Sprite.h"
#include "base/DumpFormat.h"

namespace cocos2d {

namespace {
constexpr int kNormalTag = 1;
constexpr int kSelectedTag = 2;
constexpr int kDisabledTag = 3;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage,
                                       Node* disabledImage) {
    return create(normalImage, selectedImage, disabledImage, ccMenuCallback());
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage,
                                       const ccMenuCallback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const ccMenuCallback& callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithNormalSprite(normalImage, selectedImage, disabledImage, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normalImage, Node* selectedImage,
                                          Node* disabledImage, const ccMenuCallback& callback) {
    initWithCallback(callback);
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    // Setting the same image again does nothing, so it is not removed and re-added.
    if (image == slot) {
        return;
    }
    if (image) {
        // The new image is added before the old one is removed; a null image only clears the slot.
        addChild(image, 0, tag);
        image->setAnchorPoint(Vec2::ZERO);
    }
    if (slot) {
        removeChild(slot, true);
    }
    slot = image;
    // Every replacement resets to the resting view, which hides the selected image.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    // Null is ignored so the content size always comes from a real image.
    if (!image) {
        return;
    }
    replaceImage(_normalImage, image, kNormalTag);
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image, kSelectedTag);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabledImage, image, kDisabledTag);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    // Without a normal image there is nothing to swap, so only the selected flag changes.
    if (!_normalImage) {
        return;
    }
    if (_disabledImage) {
        _disabledImage->setVisible(false);
    }
    if (_selectedImage) {
        _normalImage->setVisible(false);
        _selectedImage->setVisible(true);
    } else {
        _normalImage->setVisible(true);
    }
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    if (!_normalImage) {
        return;
    }
    _normalImage->setVisible(true);
    if (_selectedImage) {
        _selectedImage->setVisible(false);
    }
    if (_disabledImage) {
        _disabledImage->setVisible(false);
    }
}

void MenuItemSprite::setEnabled(bool enabled) {
    // Only a real change refreshes the images.
    if (enabled != _enabled) {
        MenuItem::setEnabled(enabled);
        updateImagesVisibility();
    }
}

void MenuItemSprite::updateImagesVisibility() {
    // The disabled image shows only when the item is disabled and that image exists. A disabled
    // item without one keeps its normal image visible.
    const bool showDisabled = !_enabled && _disabledImage;
    if (_normalImage) {
        _normalImage->setVisible(!showDisabled);
    }
    if (_selectedImage) {
        _selectedImage->setVisible(false);
    }
    if (_disabledImage) {
        _disabledImage->setVisible(showDisabled);
    }
}

void MenuItemSprite::appendDumpFields(std::string& out) const {
    std::string name;
    // The first visible image, checked in the order normal, selected, disabled, gives the frame
    // name. If that image is not a sprite, or no image is visible, the name is empty.
    for (const Node* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image && image->isVisible()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(image)) {
                name = sprite->getFrameName();
            }
            break;
        }
    }
    out += " frame=" + dump::quoted(name);
}

}  // namespace cocos2d
