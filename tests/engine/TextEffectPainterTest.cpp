/*
 * Checks how TextEffectPainter turns a coverage bitmap of one byte a pixel, plus a FontDefinition,
 * into an RGBA TextImage. The image grows to hold the outline and the shadow, and the box fields
 * record where the letters sit inside it. The layers stack with the letters over the outline and
 * the outline over the shadow. paintDot paints a single fully covered pixel, so where each effect
 * lands can be read pixel by pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/TextEffectPainter.h"

using namespace cocos2d;

namespace {

// One fully covered pixel, the smallest text there is: where its effects land shows their
// geometry exactly.
TextImage paintDot(const FontDefinition& font) {
    TextImage image;
    TextEffectPainter::paint(std::vector<unsigned char>{255}, 1, 1, font, image);
    // The output holds four bytes a pixel, row after row with no padding; pixel() relies on this
    // layout.
    EXPECT_EQ(image.data.size(), static_cast<size_t>(image.width) * image.height * 4);
    return image;
}

Color4B pixel(const TextImage& image, int x, int y) {
    // The offset is row-major with rows counted down from the top: in a 5-wide image, (x, y)
    // starts at byte (y*5 + x)*4.
    const unsigned char* p = image.data.data() + (static_cast<size_t>(y) * image.width + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

const Color4B kRed(255, 0, 0, 255);
const Color3B kBlue(0, 0, 255);

}  // namespace

TEST(TextEffectPainter, OutlineRingsTheLettersOutsideTheBox) {
    FontDefinition font;
    font.fillColor = kBlue;
    font.outlineSize = 2;
    font.outlineColor = kRed;
    const TextImage image = paintDot(font);
    // An outline of 2 adds two pixels on every side, so the image is 2 + 1 + 2 = 5 wide and the
    // letter sits at (2, 2).
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 5);
    EXPECT_EQ(image.boxLeft, 2);
    EXPECT_EQ(image.boxTop, 2);
    EXPECT_EQ(image.boxWidth, 1);
    EXPECT_EQ(image.boxHeight, 1);
    EXPECT_EQ(pixel(image, 2, 2), Color4B(kBlue, 255));
    // Pixels two steps straight out and one step diagonally (about 1.41 away) lie fully inside the
    // ring.
    for (const auto& [x, y] : {std::pair{0, 2}, {4, 2}, {2, 0}, {2, 4}, {1, 1}, {3, 3}}) {
        EXPECT_EQ(pixel(image, x, y), kRed) << x << "," << y;
    }
    // Past the ring's radius the disc covers a pixel partly: its edge is smooth, not stepped.
    EXPECT_EQ(pixel(image, 0, 1), Color4B(255, 0, 0, 195));
    EXPECT_EQ(pixel(image, 4, 4), Color4B(255, 0, 0, 44));
}

TEST(TextEffectPainter, ShadowMovesByTheOffsetWithYUpwards) {
    struct Case {
        int offsetX, offsetY;
        int width, height;     // the image
        int boxLeft, boxTop;   // the letter
        int shadowX, shadowY;  // its shadow, rows down
    };
    // In the first case, offset (2, -2) moves the shadow 2 right and, since y points up, 2 rows
    // down. The image becomes 3x3 with the letter at (0,0) and the shadow at (2,2). In the second
    // case a positive y lifts the shadow, so the letter drops to row 1.
    const Case cases[] = {
        {2, -2, 3, 3, 0, 0, 2, 2},
        {3, 1, 4, 2, 0, 1, 3, 0},
        {-1, 2, 2, 3, 1, 2, 0, 0},
        {0, -4, 1, 5, 0, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offsetX) + "," + std::to_string(c.offsetY));
        FontDefinition font;
        font.shadowEnabled = true;
        font.shadowOffsetX = c.offsetX;
        font.shadowOffsetY = c.offsetY;
        font.shadowColor = Color4B(0, 0, 0, 128);
        const TextImage image = paintDot(font);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.boxLeft, c.boxLeft);
        EXPECT_EQ(image.boxTop, c.boxTop);
        EXPECT_EQ(pixel(image, c.boxLeft, c.boxTop), Color4B::WHITE);
        EXPECT_EQ(pixel(image, c.shadowX, c.shadowY), Color4B(0, 0, 0, 128));
        int covered = 0;
        // Counting the nonzero alpha bytes (every fourth byte from index 3) shows that only the
        // letter and its shadow are painted, with nothing spread around them.
        for (size_t i = 3; i < image.data.size(); i += 4) {
            covered += image.data[i] > 0 ? 1 : 0;
        }
        EXPECT_EQ(covered, 2);
    }
}

TEST(TextEffectPainter, LettersCoverTheOutlineWhichCoversTheShadow) {
    FontDefinition font;
    font.fillColor = kBlue;
    font.outlineSize = 1;
    font.outlineColor = kRed;
    font.shadowEnabled = true;
    font.shadowOffsetX = 1;
    font.shadowOffsetY = 0;
    font.shadowColor = Color4B(0, 255, 0, 255);
    // A full and a half-covered letter pixel.
    TextImage image;
    TextEffectPainter::paint(std::vector<unsigned char>{255, 128}, 2, 1, font, image);
    ASSERT_EQ(image.width, 5);
    ASSERT_EQ(image.boxLeft, 1);
    ASSERT_EQ(image.boxTop, 1);
    struct Case {
        int x;
        Color4B expected;
    };
    // Compositing is source-over. At x 2, half blue over full red gives about (127, 0, 128); at x
    // 3, half red over full green gives (128, 127, 0).
    const Case cases[] = {
        {1, Color4B(0, 0, 255, 255)},    // the letter
        {2, Color4B(127, 0, 128, 255)},  // half the letter over the full ring
        {3, Color4B(128, 127, 0, 255)},  // half the ring over the full shadow
        {4, Color4B(0, 255, 0, 128)},    // half the shadow alone
    };
    for (const Case& c : cases) {
        const Color4B got = pixel(image, c.x, 1);
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.x;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.x;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.x;
        EXPECT_NEAR(got.a, c.expected.a, 1) << c.x;
    }
}
