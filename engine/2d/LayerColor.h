// A layer that fills its content rectangle with one colour and opacity (straight alpha).
// Leaves out changeWidth/Height helpers and custom blend functions.
#pragma once

#include "2d/Layer.h"

namespace cocos2d {

class LayerColor : public Layer {
public:
    // Transparent black, window-sized.
    static LayerColor* create();
    // Window-sized; the colour's alpha becomes the layer's opacity.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    void appendDumpFields(std::string& out) const override;

protected:
    LayerColor() = default;
};

}  // namespace cocos2d
