/*
 * Checks that Rect::containsPoint treats a rectangle as closed: points on its edges and corners
 * are inside, and points a hundredth outside are not. A zero-sized rect contains only its origin.
 */
#include <gtest/gtest.h>

#include "cocos2d.h"

USING_NS_CC;

TEST(Rect, ContainsPoint_EdgesAndCornersAreInside) {
    const Rect rect(10, 20, 100, 50);
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {
        {Vec2(10, 20), true},       {Vec2(110, 70), true},     {Vec2(10, 70), true},
        {Vec2(110, 20), true},      {Vec2(60, 45), true},      {Vec2(9.99f, 45), false},
        {Vec2(110.01f, 45), false}, {Vec2(60, 19.99f), false}, {Vec2(60, 70.01f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(Rect, ZeroSizedRect_ContainsOnlyItsOrigin) {
    const Rect rect(5, 5, 0, 0);
    EXPECT_TRUE(rect.containsPoint(Vec2(5, 5)));
    EXPECT_FALSE(rect.containsPoint(Vec2(5, 5.01f)));
}
