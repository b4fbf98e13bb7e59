#include "2d/LayerColor.h"

#include "base/Director.h"
#include "base/DumpFormat.h"
#include "renderer/Renderer.h"

namespace cocos2d {

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || _displayedOpacity == 0) {
        return;
    }
    const Color4B colour(_displayedColor, _displayedOpacity);
    const float w = _contentSize.width;
    const float h = _contentSize.height;
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)};
    V2F_C4B_T2F quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i].vertices = PointApplyAffineTransform(corners[i], nodeToWorld);
        quad[i].colors = colour;
    }
    const V2F_C4B_T2F triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    renderer->drawTriangles(nullptr, triangles, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void LayerColor::appendDumpFields(std::string& out) const {
    out += " color=(" + std::to_string(_realColor.r) + "," + std::to_string(_realColor.g) + "," +
           std::to_string(_realColor.b) + ")";
}

}  // namespace cocos2d
