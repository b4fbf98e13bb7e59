// Single-colour pictures made in memory, for widget tests that need sprites of a known size and
// colour without a sprite sheet.
#pragma once

#include <string>
#include <vector>

#include "cocos2d.h"

// Fills four bytes per pixel in r, g, b, 255 order, so a 2 x 3 picture takes 24 bytes, every pixel
// the same opaque colour. The texture is autoreleased, so a caller that keeps it past the current
// autorelease pool must retain it or hand it to something that does.
inline cocos2d::Texture2D* solidTexture(int width, int height, const cocos2d::Color3B& color) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {color.r, color.g, color.b, 255});
    }
    auto* texture = new cocos2d::Texture2D();
    texture->initWithData(pixels.data(), width, height);
    texture->autorelease();
    return texture;
}

inline cocos2d::Sprite* solidSprite(int width, int height, const cocos2d::Color3B& color) {
    // The picture's size becomes the sprite's, so a 200 x 20 call gives a sprite with that exact
    // size.
    return cocos2d::Sprite::createWithTexture(solidTexture(width, height, color));
}

inline cocos2d::SpriteFrame* solidFrame(int width, int height, const cocos2d::Color3B& color,
                                        const std::string& name) {
    // The frame's rect covers the whole texture from (0, 0), so it shows every pixel with no
    // trimming or rotation.
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::createWithTexture(
        solidTexture(width, height, color),
        cocos2d::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    // The name is set on the frame itself, so code that reads getName() sees it without any cache
    // lookup.
    frame->setName(name);
    return frame;
}
