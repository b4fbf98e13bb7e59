/*
 * Creates the empty nine-slice node: its anchor is centred, and colour and opacity cascade, so
 * tints and fades set on it reach its children.
 */
#include "extension/Scale9Sprite.h"

namespace cocos2d {
namespace extension {

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = new Scale9Sprite();
    if (sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool Scale9Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

}  // namespace extension
}  // namespace cocos2d
