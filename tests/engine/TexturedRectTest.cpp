/*
 * Checks that TexturedRect can reduce two triangles forming an axis-aligned textured rectangle to
 * a source texel rect, a target rect, a flip and a single colour. It must refuse any quad that a
 * plain copy cannot reproduce. quad builds the six vertices the way the engine's nodes send a
 * quad. initWithTriangles takes them together with the texture's width and height in texels.
 */
#include "renderer/TexturedRect.h"

#include <gtest/gtest.h>

#include <vector>

using cocos2d::TexturedRect;

namespace {
const SDL_Color kWhite{255, 255, 255, 255};

// Corners in SDL order (y down): top-left, top-right, bottom-right, bottom-left, as two
// triangles sharing the diagonal, the way the engine's nodes send a quad.
std::vector<SDL_Vertex> quad(const SDL_FPoint (&xy)[4], const SDL_FPoint (&uv)[4],
                             SDL_Color colour = kWhite) {
    std::vector<SDL_Vertex> out;
    // The index order 3, 2, 1 and 3, 1, 0 makes two triangles that share the diagonal from the
    // bottom-left to the top-right corner.
    for (int i : {3, 2, 1, 3, 1, 0}) {
        out.push_back(SDL_Vertex{xy[i], colour, uv[i]});
    }
    return out;
}

const SDL_FPoint kBox[4] = {{10, 20}, {50, 20}, {50, 40}, {10, 40}};
// Texels 4..8 by 2..6 of a 16 x 8 texture.
const SDL_FPoint kUpright[4] = {{0.25f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.75f}};
}  // namespace

TEST(TexturedRect, UprightQuadBecomesACopyOfItsTexels) {
    TexturedRect rect;
    const auto v = quad(kBox, kUpright, SDL_Color{10, 20, 30, 128});
    // UVs 0.25..0.5 by 0.25..0.75 of a 16x8 texture give source x 4, y 2, w 4, h 4. The target is
    // the box itself: 40x20 at (10, 20).
    ASSERT_TRUE(rect.initWithTriangles(v.data(), v.size(), 16, 8));
    EXPECT_EQ(rect.getSource().x, 4);
    EXPECT_EQ(rect.getSource().y, 2);
    EXPECT_EQ(rect.getSource().w, 4);
    EXPECT_EQ(rect.getSource().h, 4);
    EXPECT_FLOAT_EQ(rect.getTarget().x, 10);
    EXPECT_FLOAT_EQ(rect.getTarget().y, 20);
    EXPECT_FLOAT_EQ(rect.getTarget().w, 40);
    EXPECT_FLOAT_EQ(rect.getTarget().h, 20);
    EXPECT_EQ(rect.getFlip(), SDL_FLIP_NONE);
    EXPECT_EQ(rect.getColor().a, 128);
}

TEST(TexturedRect, MirroredCoordinatesBecomeFlips) {
    // Both u and v run backwards across the box, so the same source rect is drawn with both flips.
    const SDL_FPoint mirrored[4] = {{0.5f, 0.75f}, {0.25f, 0.75f}, {0.25f, 0.25f}, {0.5f, 0.25f}};
    TexturedRect rect;
    const auto v = quad(kBox, mirrored);
    ASSERT_TRUE(rect.initWithTriangles(v.data(), v.size(), 16, 8));
    EXPECT_EQ(rect.getFlip(), SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
    EXPECT_EQ(rect.getSource().x, 4);
}

TEST(TexturedRect, RefusesWhatACopyCannotShow) {
    // A quarter-turned texture, a turned box, a gradient and a cut through a texel.
    const SDL_FPoint turnedUv[4] = {{0.25f, 0.75f}, {0.25f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.75f}};
    const SDL_FPoint turnedBox[4] = {{30, 10}, {50, 30}, {30, 50}, {10, 30}};
    const SDL_FPoint partTexel[4] = {{0.2f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.75f}, {0.2f, 0.75f}};
    std::vector<std::vector<SDL_Vertex>> cases = {quad(kBox, turnedUv), quad(turnedBox, kUpright),
                                                  quad(kBox, partTexel)};
    cases.push_back(quad(kBox, kUpright));
    // One vertex with a different colour makes a gradient, which a single colour cannot show.
    cases.back()[0].color = SDL_Color{0, 0, 0, 255};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        TexturedRect rect;
        EXPECT_FALSE(rect.initWithTriangles(cases[i].data(), cases[i].size(), 16, 8));
    }
}
