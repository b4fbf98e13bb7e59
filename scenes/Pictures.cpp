#include "scenes/Pictures.h"

#include "state/GameState.h"

USING_NS_CC;

SpriteFrame* sheetFrame(const std::string& name) {
    return GameState::frameCache->getSpriteFrameByName(name);
}

Sprite* sheetPicture(const std::string& name) {
    return Sprite::createWithSpriteFrame(sheetFrame(name));
}

Sprite* addPictureAtCorner(Node* parent, const std::string& name, const Vec2& corner, int tag) {
    Sprite* picture = sheetPicture(name);
    if (picture != nullptr) {
        picture->setAnchorPoint(Vec2::ZERO);
        picture->setPosition(corner);
        picture->setTag(tag);
        parent->addChild(picture);
    }
    return picture;
}
