/*
 * Fills a rectangle by mapping its four corners through the transform and handing them to
 * drawTriangles as two untextured triangles with straight-alpha blending.
 */
#include "renderer/Renderer.h"

#include "base/AffineTransform.h"

namespace cocos2d {

void Renderer::drawSolidRect(const Rect& rect, const AffineTransform& nodeToWorld,
                             const Color4B& color) {
    const Vec2 corners[4] = {
        Vec2(rect.getMinX(), rect.getMinY()), Vec2(rect.getMaxX(), rect.getMinY()),
        Vec2(rect.getMaxX(), rect.getMaxY()), Vec2(rect.getMinX(), rect.getMaxY())};
    V2F_C4B_T2F quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i].vertices = PointApplyAffineTransform(corners[i], nodeToWorld);
        quad[i].colors = color;
    }
    // The corners run min-min, max-min, max-max, min-max, so triangles 0-1-2 and 0-2-3 split the
    // quad along one diagonal and cover it once.
    const V2F_C4B_T2F triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    drawTriangles(nullptr, triangles, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace cocos2d
