// A MenuItemSprite whose images are sprites made from files or sprite frames.
// Leaves out nothing else of the original.
#pragma once

#include <string>

#include "2d/MenuItemSprite.h"

namespace cocos2d {

class SpriteFrame;

class MenuItemImage : public MenuItemSprite {
public:
    // No images yet: 0 x 0, so no touch can hit it; no call-back.
    static MenuItemImage* create();
    // Picture files through the texture cache; an empty name means no such image.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const ccMenuCallback& callback = ccMenuCallback());
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage,
                                 const ccMenuCallback& callback = ccMenuCallback());

    // A sprite made from the frame; a null frame changes nothing.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

protected:
    MenuItemImage() = default;
};

}  // namespace cocos2d
