// A sheet frame drawn large, for tests that read its pixels back.
#pragma once

#include <string>

#include "cocos2d.h"

// A sprite of the frame, scaled (one texture pixel covers 10 x 10 view pixels by default), its
// bottom-left corner at (100, 100) on a black background.
inline cocos2d::Sprite* showScaled(cocos2d::Scene* scene, const std::string& frame,
                                   float scale = 10) {
    scene->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(0, 0, 0, 255)));
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(cocos2d::Vec2(0, 0));
    sprite->setScale(scale);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    return sprite;
}
