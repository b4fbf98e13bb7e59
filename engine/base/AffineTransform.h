// 2D affine transform (x' = a*x + c*y + tx, y' = b*x + d*y + ty) for node-to-parent and
// node-to-world maps. Leaves out the 4x4 matrices of the original API: everything here is 2D.
#pragma once

#include "base/Types.h"

namespace cocos2d {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static const AffineTransform IDENTITY;
};

Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t);
// Axis-aligned box around the transformed rectangle.
Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t);
// Applies t1 first, then t2.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
AffineTransform AffineTransformInvert(const AffineTransform& t);

}  // namespace cocos2d
