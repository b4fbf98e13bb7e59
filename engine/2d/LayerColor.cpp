/*
 * A layer that fills its content rectangle with the node's colour and opacity. Every create path
 * ends in initWithColor, which splits a Color4B into the node colour and opacity. Later setColor
 * calls or fade actions therefore change the fill.
 */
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
    // Layer::init sets the window size first; the given size then replaces it.
    Layer::init();
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    // Example: Color4B(0, 0, 0, 128) gives black at opacity 128, a half-transparent veil.
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || _displayedOpacity == 0) {
        return;
    }
    // The cascaded displayed colour and opacity are drawn, so a parent's tint or fade reaches the
    // fill.
    renderer->drawSolidRect(Rect(0, 0, _contentSize.width, _contentSize.height), nodeToWorld,
                            Color4B(_displayedColor, _displayedOpacity));
}

void LayerColor::appendDumpFields(std::string& out) const {
    out += " color=" + dump::color(_realColor);
}

}  // namespace cocos2d
