/*
 * Implements the affine helpers in row-vector form: a point maps as (x, y, 1) times the matrix
 * with rows (a, b), (c, d) and (tx, ty).
 */
#include "base/AffineTransform.h"

#include <algorithm>

namespace cocos2d {

const AffineTransform AffineTransform::IDENTITY{};

Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
    return Vec2(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t) {
    // All four corners are transformed because a rotation or a negative scale can move any of them
    // to an extreme.
    const Vec2 corners[4] = {
        PointApplyAffineTransform(Vec2(r.getMinX(), r.getMinY()), t),
        PointApplyAffineTransform(Vec2(r.getMaxX(), r.getMinY()), t),
        PointApplyAffineTransform(Vec2(r.getMinX(), r.getMaxY()), t),
        PointApplyAffineTransform(Vec2(r.getMaxX(), r.getMaxY()), t),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& v : corners) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    AffineTransform r;
    // In row-vector form t1's matrix multiplies t2's. For example, t1 translating by (5,0) and t2
    // scaling by 2 give tx = 10, so the translation is scaled too.
    r.a = t1.a * t2.a + t1.b * t2.c;
    r.b = t1.a * t2.b + t1.b * t2.d;
    r.c = t1.c * t2.a + t1.d * t2.c;
    r.d = t1.c * t2.b + t1.d * t2.d;
    r.tx = t1.tx * t2.a + t1.ty * t2.c + t2.tx;
    r.ty = t1.tx * t2.b + t1.ty * t2.d + t2.ty;
    return r;
}

AffineTransform AffineTransformInvert(const AffineTransform& t) {
    const float det = t.a * t.d - t.b * t.c;
    // A singular transform is returned unchanged rather than inverted.
    if (det == 0) {
        return t;
    }
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = inv * t.d;
    r.b = -inv * t.b;
    r.c = -inv * t.c;
    r.d = inv * t.a;
    // The inverse's translation is minus (tx, ty) times the inverted linear part.
    r.tx = inv * (t.c * t.ty - t.d * t.tx);
    r.ty = inv * (t.b * t.tx - t.a * t.ty);
    return r;
}

}  // namespace cocos2d
