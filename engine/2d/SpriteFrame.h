// A rectangle of a texture with its trim offset, untrimmed size and atlas rotation, in pixels
// (one point is one pixel here). Keeps the name it was registered under, for the driver's dump.
// Leaves out the point/pixel split for retina and the texture-file-name lazy loading.
#pragma once

#include <string>

#include "base/Ref.h"
#include "base/Types.h"

namespace cocos2d {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // The texture file through the texture cache; null when it does not load.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    // A null texture gives a frame that draws nothing (an empty sprite's frame).
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // rect: the trimmed image's place in the atlas (its unrotated size); offset: the trimmed
    // image's centre from the untrimmed centre, y up.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

private:
    SpriteFrame() = default;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    Texture2D* _texture = nullptr;  // retained
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
    std::string _name;
};

}  // namespace cocos2d
