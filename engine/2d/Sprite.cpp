/*
 * Builds sprites from files, textures or sprite frames, keeps the shown rectangle with its
 * rotation, trim offset and flips, and draws it as one quad of two triangles. Each creator ends in
 * initWithTexture, which sets a centred anchor, the texture and the rectangle. setTextureRect and
 * the flip setters all recompute the offset position that draw starts from. The texture and the
 * frame are retained, and released when replaced or destroyed; visible changes mark the Director.
 */
#include "2d/Sprite.h"

#include <utility>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "base/DumpFormat.h"
#include "base/Log.h"
#include "base/Macros.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

namespace {
// Shared by all sprites, so the null-frame message is logged once per run.
bool s_nullFrameLogged = false;

template <typename Init>
Sprite* autoreleased(Sprite* sprite, Init init) {
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}
}  // namespace

Sprite* Sprite::create() {
    return autoreleased(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    Sprite* sprite = texture ? createWithTexture(texture) : nullptr;
    // The file name serves as the frame name for getFrameName and dumps.
    if (sprite) {
        sprite->_frameName = filename;
    }
    return sprite;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    Sprite* sprite = texture ? createWithTexture(texture, rect) : nullptr;
    if (sprite) {
        sprite->_frameName = filename;
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) {
        return nullptr;
    }
    const Size size = texture->getContentSize();
    // The rectangle covers the whole texture content size.
    return createWithTexture(texture, Rect(0, 0, size.width, size.height));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return autoreleased(new Sprite(),
                        [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return autoreleased(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite::~Sprite() {
    CC_SAFE_RELEASE(_texture);
    CC_SAFE_RELEASE(_spriteFrame);
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTexture(texture);
    // The content size becomes the rectangle's size. For init() both are zero, so draw returns
    // early.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return false;
    }
    // Init first uses the frame's rectangle as content size; setSpriteFrame then replaces it with
    // the original size and the trim offset.
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        if (!s_nullFrameLogged) {
            s_nullFrameLogged = true;
            log("Sprite: a null sprite frame was ignored");
        }
        return;
    }
    // Retain comes before release, so setting the same frame again cannot free it in between.
    frame->retain();
    CC_SAFE_RELEASE(_spriteFrame);
    _spriteFrame = frame;
    _frameName = frame->getName();
    setTexture(frame->getTexture());
    _unflippedOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Builds a new frame from the current state on each call, rather than returning the stored
    // frame; the flips are not part of it.
    SpriteFrame* frame = SpriteFrame::createWithTexture(_texture, _rect, _rectRotated,
                                                        _unflippedOffset, _contentSize);
    frame->setName(_frameName);
    return frame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares the texture pointer, rectangle, rotation and offset, but not the name or the size.
    return frame && frame->getTexture() == _texture && frame->getRect().equals(_rect) &&
           frame->isRotated() == _rectRotated && frame->getOffset() == _unflippedOffset;
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the same texture is a no-op and marks no change.
    if (texture == _texture) {
        return;
    }
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
    Director::markChanged();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rectRotated = rotated;
    _rect = rect;
    Director::markChanged();
    // The content size is the untrimmed size, which the offset below depends on.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

void Sprite::setFlippedX(bool flipped) {
    _flippedX = flipped;
    Director::markChanged();
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flipped) {
    _flippedY = flipped;
    Director::markChanged();
    updateOffsetPosition();
}

void Sprite::updateOffsetPosition() {
    const Vec2 offset(_flippedX ? -_unflippedOffset.x : _unflippedOffset.x,
                      _flippedY ? -_unflippedOffset.y : _unflippedOffset.y);
    // Example: content 100 x 80, rect 60 x 40 and offset (5, -3) give (25, 17). With flipX the
    // result is (15, 17).
    _offsetPosition = Vec2(offset.x + (_contentSize.width - _rect.size.width) / 2,
                           offset.y + (_contentSize.height - _rect.size.height) / 2);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    // Nothing is drawn at zero opacity or for an empty rectangle, which covers a sprite built by
    // create() with no arguments.
    if (!renderer || _displayedOpacity == 0 || _rect.size.width <= 0 || _rect.size.height <= 0) {
        return;
    }
    const Color4B colour(_displayedColor, _displayedOpacity);
    const Vec2 bl = _offsetPosition;
    // The quad has the rectangle's size, not the content size, and sits at the offset in local
    // space.
    const Vec2 tr = bl + Vec2(_rect.size.width, _rect.size.height);
    V2F_C4B_T2F quad[4];  // bottom-left, bottom-right, top-right, top-left
    quad[0].vertices = PointApplyAffineTransform(bl, nodeToWorld);
    quad[1].vertices = PointApplyAffineTransform(Vec2(tr.x, bl.y), nodeToWorld);
    quad[2].vertices = PointApplyAffineTransform(tr, nodeToWorld);
    quad[3].vertices = PointApplyAffineTransform(Vec2(bl.x, tr.y), nodeToWorld);
    for (auto& vertex : quad) {
        vertex.colors = colour;
    }
    if (_texture) {
        const float w = static_cast<float>(_texture->getPixelsWide());
        const float h = static_cast<float>(_texture->getPixelsHigh());
        // A rotated frame lies in the atlas turned a quarter clockwise: its width runs down.
        const float atlasW = _rectRotated ? _rect.size.height : _rect.size.width;
        const float atlasH = _rectRotated ? _rect.size.width : _rect.size.height;
        float left = _rect.origin.x / w;
        float right = (_rect.origin.x + atlasW) / w;
        float top = _rect.origin.y / h;
        float bottom = (_rect.origin.y + atlasH) / h;
        // For a rotated frame the texture's u axis runs along the sprite's height, so flipX swaps
        // top and bottom and flipY swaps left and right. The corners then get coordinates turned a
        // quarter.
        if (_rectRotated) {
            if (_flippedX) {
                std::swap(top, bottom);
            }
            if (_flippedY) {
                std::swap(left, right);
            }
            quad[0].texCoords = Tex2F(left, top);
            quad[1].texCoords = Tex2F(left, bottom);
            quad[2].texCoords = Tex2F(right, bottom);
            quad[3].texCoords = Tex2F(right, top);
        } else {
            if (_flippedX) {
                std::swap(left, right);
            }
            if (_flippedY) {
                std::swap(top, bottom);
            }
            // Example: rect (10, 20, 30, 40) in a 100 x 200 texture gives left 0.1, right 0.4, top
            // 0.1 and bottom 0.3, so the bottom-left vertex gets (0.1, 0.3) because v runs down.
            quad[0].texCoords = Tex2F(left, bottom);
            quad[1].texCoords = Tex2F(right, bottom);
            quad[2].texCoords = Tex2F(right, top);
            quad[3].texCoords = Tex2F(left, top);
        }
    }
    // Two triangles that share the bottom-left to top-right diagonal.
    const V2F_C4B_T2F triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    renderer->drawTriangles(_texture, triangles, 6, _blendFunc);
}

void Sprite::appendDumpFields(std::string& out) const {
    out += " frame=" + dump::quoted(_frameName);
}

}  // namespace cocos2d
