// A nine-slice sprite, here only in its empty form: Scale9Sprite::create() has no image and
// draws nothing at any size. Leaves out every image-based constructor and the cap insets.
#pragma once

#include "2d/Node.h"

namespace cocos2d {
namespace extension {

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    bool init() override;

    // The size the sprite is stretched to: its content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

protected:
    Scale9Sprite() = default;
};

}  // namespace extension
}  // namespace cocos2d
