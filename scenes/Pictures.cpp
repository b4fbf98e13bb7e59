/*
 * Turns frame names into sprites through the frame cache kept in the game state, then places them
 * on a parent either at the centre of the visible size or by their bottom-left corner.
 */
#include "scenes/Pictures.h"

#include "state/GameState.h"

USING_NS_CC;

SpriteFrame* sheetFrame(const std::string& name) {
    return GameState::frameCache->getSpriteFrameByName(name);
}

Sprite* sheetPicture(const std::string& name) {
    return Sprite::createWithSpriteFrame(sheetFrame(name));
}

Sprite* addPictureAtCentre(Node* parent, const std::string& name) {
    Sprite* picture = sheetPicture(name);
    if (picture != nullptr) {
        const Size visible = Director::getInstance()->getVisibleSize();
        picture->setPosition(visible.width / 2, visible.height / 2);
        parent->addChild(picture);
    }
    return picture;
}

Sprite* addPictureAtCorner(Node* parent, const std::string& name, const Vec2& corner, int tag) {
    Sprite* picture = sheetPicture(name);
    if (picture != nullptr) {
        // With a zero anchor the corner is where the picture's bottom-left lands, whatever its
        // size.
        picture->setAnchorPoint(Vec2::ZERO);
        picture->setPosition(corner);
        picture->setTag(tag);
        parent->addChild(picture);
    }
    return picture;
}
