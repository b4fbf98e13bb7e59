// A textured rectangle: a whole picture, a rectangle of a texture or a sprite frame (trimmed and
// rotated atlas frames included), tinted by its colour and opacity, flippable. Leaves out batch
// nodes, polygon info, custom GL programs and the 3D/skew transforms of the original.
#pragma once

#include <string>

#include "2d/Node.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    // No texture and a 0 x 0 rectangle: draws nothing until it is given a frame.
    static Sprite* create();
    // The whole picture, decoded by content through the texture cache; null when it fails.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Through the sprite frame cache; null (logged) for an unknown name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    ~Sprite() override;
    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Texture, rectangle, rotation, trim offset and content size (the untrimmed size) of the
    // frame; a null frame is ignored and logged once.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // A frame describing what the sprite shows now, named after the last frame it was given.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The name of the frame (or file) the sprite shows; empty if none.
    const std::string& getFrameName() const { return _frameName; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    // The part of the texture shown, in pixels; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    // rect: the unrotated size of the image in the atlas; untrimmedSize: the content size.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Bottom-left of the drawn image inside the content box.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    void appendDumpFields(std::string& out) const override;

protected:
    Sprite() = default;

private:
    void updateOffsetPosition();

    Texture2D* _texture = nullptr;        // retained
    SpriteFrame* _spriteFrame = nullptr;  // retained: the last frame given
    std::string _frameName;
    Rect _rect;
    bool _rectRotated = false;
    // The frame's trim offset (y up) before flipping.
    Vec2 _unflippedOffset;
    Vec2 _offsetPosition;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace cocos2d
