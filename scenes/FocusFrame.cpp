#include "scenes/FocusFrame.h"

#include <algorithm>

USING_NS_CC;

namespace {

// The frame's bright band and its black edges, the rest of the outset a gap.
constexpr float kBand = 3;
constexpr float kEdge = 1;
const Color4B kBandColor(255, 214, 64, 255);
const Color4B kEdgeColor(0, 0, 0, 255);

// Four strips of the thickness along the inside of the rectangle.
void addBorder(Node* parent, const Rect& outer, float thickness, const Color4B& color) {
    const Rect strips[] = {
        Rect(outer.getMinX(), outer.getMinY(), outer.size.width, thickness),
        Rect(outer.getMinX(), outer.getMaxY() - thickness, outer.size.width, thickness),
        Rect(outer.getMinX(), outer.getMinY() + thickness, thickness,
             outer.size.height - 2 * thickness),
        Rect(outer.getMaxX() - thickness, outer.getMinY() + thickness, thickness,
             outer.size.height - 2 * thickness),
    };
    for (const Rect& strip : strips) {
        LayerColor* layer = LayerColor::create(color, strip.size.width, strip.size.height);
        layer->setPosition(strip.origin);
        parent->addChild(layer);
    }
}

Rect grown(const Rect& box, float by) {
    return Rect(box.getMinX() - by, box.getMinY() - by, box.size.width + 2 * by,
                box.size.height + 2 * by);
}

}  // namespace

void FocusFrame::surround(const Rect& viewBox) {
    removeAllChildren();
    // Kept inside the view, so that items on its edges are framed on every side.
    const Size view = Director::getInstance()->getVisibleSize();
    const Rect wanted = grown(viewBox, kOutset);
    const float left = std::max(wanted.getMinX(), 0.0f);
    const float bottom = std::max(wanted.getMinY(), 0.0f);
    const float right = std::min(wanted.getMaxX(), view.width);
    const float top = std::min(wanted.getMaxY(), view.height);
    const Vec2 from = getParent()->convertToNodeSpace(Vec2(left, bottom));
    const Vec2 to = getParent()->convertToNodeSpace(Vec2(right, top));
    const Rect outer(from.x, from.y, std::max(to.x - from.x, 0.0f), std::max(to.y - from.y, 0.0f));
    addBorder(this, outer, kBand + 2 * kEdge, kEdgeColor);
    addBorder(this, grown(outer, -kEdge), kBand, kBandColor);
}
