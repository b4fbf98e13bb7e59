/*
 * Builds MenuItemSprite images from picture files or sprite frames. Each non-empty file name
 * becomes a Sprite and an empty name becomes null, which the image setters treat as no image.
 */
#include "2d/MenuItemImage.h"

#include "2d/Sprite.h"

namespace cocos2d {

namespace {
Node* spriteFromFile(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}
}  // namespace

MenuItemImage* MenuItemImage::create() {
    // All three names are empty, so the item gets no images at all and no call-back.
    return create(std::string(), std::string(), std::string());
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const ccMenuCallback& callback) {
    // There is no disabled image here, so a disabled item keeps showing its normal image.
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const std::string& disabledImage,
                                     const ccMenuCallback& callback) {
    auto* item = new MenuItemImage();
    if (item->initWithNormalSprite(spriteFromFile(normalImage), spriteFromFile(selectedImage),
                                   spriteFromFile(disabledImage), callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // A null frame leaves the current image in place. With a frame, the new sprite replaces the
    // old one through the MenuItemSprite setter, which also resets visibility.
    if (frame) {
        setNormalImage(Sprite::createWithSpriteFrame(frame));
    }
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        setSelectedImage(Sprite::createWithSpriteFrame(frame));
    }
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        setDisabledImage(Sprite::createWithSpriteFrame(frame));
    }
}

}  // namespace cocos2d
