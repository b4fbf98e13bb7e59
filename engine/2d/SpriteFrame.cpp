/*
 * Builds sprite frames, either from an image file loaded through the shared texture cache or from
 * a texture and geometry given directly. Every successful path ends in init, which retains the
 * texture, and the destructor releases it. Frames come back autoreleased, so a caller that keeps
 * one must retain it.
 */
#include "2d/SpriteFrame.h"

#include "base/Macros.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    // A texture that fails to load gives null here, not a frame holding a null texture.
    SpriteFrame* frame = texture ? createWithTexture(texture, rect) : nullptr;
    if (frame) {
        frame->setName(filename);
    }
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // Zero offset and an untrimmed size equal to the rect's size describe an untrimmed, unrotated
    // frame.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (frame->init(texture, rect, rotated, offset, originalSize)) {
        // Autoreleased: the pool drained after each frame releases it unless someone has retained
        // it by then.
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

SpriteFrame::~SpriteFrame() {
    CC_SAFE_RELEASE(_texture);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    // Retains before storing. A null texture is stored as null, and the destructor's safe release
    // then does nothing.
    CC_SAFE_RETAIN(texture);
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

}  // namespace cocos2d
