/*
 * Renders text with Device::getTextureDataForText into RGBA TextImages and measures them against
 * the font's line height from FontCache. inkOf finds the bounding box of pixels whose alpha byte
 * exceeds 64. With it the tests check image size, wrapping, alignment inside a box, cutting of
 * overlong text, a font name given in another encoding, a heavy face and empty text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Device.h"
#include "text/FontCache.h"

using namespace cocos2d;

namespace {

struct Ink {
    int left = -1, top = -1, right = -1, bottom = -1;  // inclusive pixel bounds; -1 = no ink
};

Ink inkOf(const TextImage& image) {
    Ink ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Pixels are four bytes each, row by row, so offset 3 of pixel (x, y) is its alpha.
            if (image.data[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 64) {
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                // Rows are scanned top down, so top is fixed by the first inked row and bottom by
                // the last.
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
            }
        }
    }
    return ink;
}

TextImage render(const std::string& text, const std::string& font, int size, int width = 0,
                 int height = 0, TextHAlignment h = TextHAlignment::LEFT,
                 TextVAlignment v = TextVAlignment::TOP) {
    FontDefinition definition;
    definition.fontName = font;
    definition.fontSize = size;
    definition.dimensionWidth = width;
    definition.dimensionHeight = height;
    definition.hAlignment = h;
    definition.vAlignment = v;
    TextImage image;
    EXPECT_TRUE(Device::getTextureDataForText(text, definition, image)) << text;
    // The buffer must hold exactly width x height RGBA pixels, whatever size was rendered.
    EXPECT_EQ(image.data.size(), static_cast<size_t>(image.width) * image.height * 4);
    return image;
}

int lineHeight(const std::string& font, int size) {
    return FontCache::getInstance()->font(font, size)->lineHeight();
}

const std::string kLongLine =
    "你醒来时发现自己在一间没有窗户的房间里，电视上一个戴面具的男人宣布了一场致命的游戏。";

}  // namespace

TEST(DeviceText, WithoutDimensionsTheImageIsTheWidestLineByTheLines) {
    const int lh = lineHeight("黑体", 30);
    TextImage one = render("倒计时 : 56.7001", "黑体", 30);
    EXPECT_EQ(one.height, lh);
    EXPECT_GT(one.width, 150);
    EXPECT_LT(one.width, 260);

    // The trailing newline counts as a third, empty line, so the height is three line heights
    // while the width stays the widest line's.
    TextImage three = render("倒计时 : 56.7001\n短\n", "黑体", 30);
    EXPECT_EQ(three.width, one.width);
    EXPECT_EQ(three.height, 3 * lh);
    // Ink within 20 px of the right edge shows the unboxed image fits the text tightly.
    EXPECT_GT(inkOf(one).right, one.width - 20);
}

TEST(DeviceText, WithAWidthTheTextWrapsInsideIt) {
    const int lh = lineHeight("楷体", 24);
    TextImage wrapped = render(kLongLine, "楷体", 24, 300);
    // With only a width given, the height grows in whole lines and the last line's ink lies within
    // the bottom line height.
    EXPECT_EQ(wrapped.width, 300);
    EXPECT_EQ(wrapped.height % lh, 0);
    EXPECT_GE(wrapped.height / lh, 3);
    const Ink ink = inkOf(wrapped);
    EXPECT_LE(ink.right, 299);
    EXPECT_GT(ink.bottom, wrapped.height - lh);

    // With both dimensions the image takes the box size exactly.
    TextImage boxed = render(kLongLine, "楷体", 24, 384, 192);
    EXPECT_EQ(boxed.width, 384);
    EXPECT_EQ(boxed.height, 192);
}

TEST(DeviceText, AlignsTheTextInsideTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        int inkCentreX;
        int inkCentreY;
    };
    // One 30 px character in a 300 x 200 box: where its ink sits.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 15, 15},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 150, 100},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 285, 185},
        {TextHAlignment::RIGHT, TextVAlignment::TOP, 285, 15},
        {TextHAlignment::LEFT, TextVAlignment::BOTTOM, 15, 185},
    };
    // Each expected centre sits half the 30 px glyph in from the chosen edges, for example 300 -
    // 15 = 285 and 200 - 15 = 185, within 6 px.
    for (const Case& c : cases) {
        // Labels the case as h * 10 + v.
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        const Ink ink = inkOf(render("口", "黑体", 30, 300, 200, c.h, c.v));
        EXPECT_NEAR((ink.left + ink.right) / 2, c.inkCentreX, 6);
        EXPECT_NEAR((ink.top + ink.bottom) / 2, c.inkCentreY, 6);
    }
}

TEST(DeviceText, TextTallerThanTheBoxStartsAtTheTopAndIsCut) {
    const int lh = lineHeight("黑体", 30);
    const std::string fiveLines = "口\n口\n口\n口\n口";
    for (TextVAlignment v : {TextVAlignment::TOP, TextVAlignment::CENTER, TextVAlignment::BOTTOM}) {
        TextImage image = render(fiveLines, "黑体", 30, 100, 2 * lh, TextHAlignment::LEFT, v);
        EXPECT_EQ(image.height, 2 * lh);
        // Whatever the vertical alignment, the first line's ink starts within its top third, so
        // overflow is cut from the bottom.
        EXPECT_LT(inkOf(image).top, lh / 3);
    }
}

TEST(DeviceText, GbkFontNameDrawsLikeItsUtf8Name) {
    TextImage utf8 = render("毒气", "楷体", 32);
    // The escaped bytes give the font name in GBK; rendering must yield the same pixels as the
    // UTF-8 name.
    TextImage gbk = render("毒气", "\xBF\xAC\xCC\xE5", 32);
    EXPECT_EQ(utf8.width, gbk.width);
    EXPECT_EQ(utf8.data, gbk.data);
}

TEST(DeviceText, HeavyFaceDrawsMoreInkThanItsPlainFace) {
    auto inkCount = [](const TextImage& image) {
        size_t count = 0;
        for (size_t i = 3; i < image.data.size(); i += 4) {
            // Counts pixels whose alpha exceeds 128; the heavy face must ink at least a quarter
            // more of them than the plain one.
            count += image.data[i] > 128 ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(inkCount(render("密室", "华文琥珀", 40)),
              inkCount(render("密室", "WenQuanYi Zen Hei", 40)) * 5 / 4);
}

TEST(DeviceText, EmptyTextDrawsNothing) {
    FontDefinition definition;
    definition.fontName = "Arial";
    definition.fontSize = 20;
    TextImage image;
    // Empty text reports failure and leaves the image with zero width and no data.
    EXPECT_FALSE(Device::getTextureDataForText("", definition, image));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.data.empty());
}
