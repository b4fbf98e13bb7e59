#include <gtest/gtest.h>

#include "renderer/Letterbox.h"

using namespace cocos2d;

// The 480 x 640 picture in windows of many shapes: as large as fits, centred, sharp only when
// every view pixel becomes the same whole number of output pixels.
TEST(Letterbox, PlacesThePictureWholeAndCentred) {
    struct Case {
        int outputWidth, outputHeight;
        int x, y, width, height;
        bool whole;
    };
    const Case cases[] = {
        {480, 640, 0, 0, 480, 640, true},        // the window's own size
        {960, 1280, 0, 0, 960, 1280, true},      // twice as large
        {1000, 1280, 20, 0, 960, 1280, true},    // a little wider: bars left and right
        {800, 800, 100, 0, 600, 800, false},     // square: 1.25 times, bars at the sides
        {1920, 1080, 555, 0, 810, 1080, false},  // a landscape full screen
        {480, 1000, 0, 180, 480, 640, true},     // taller: bars above and below
        {240, 320, 0, 0, 240, 320, false},       // smaller than the picture
        {1441, 1920, 0, 0, 1440, 1920, true},    // one spare pixel column stays black
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outputWidth) + " x " + std::to_string(c.outputHeight));
        Letterbox box(480, 640);
        box.resize(c.outputWidth, c.outputHeight, c.outputWidth, c.outputHeight);
        EXPECT_EQ(box.targetX(), c.x);
        EXPECT_EQ(box.targetY(), c.y);
        EXPECT_EQ(box.targetWidth(), c.width);
        EXPECT_EQ(box.targetHeight(), c.height);
        EXPECT_EQ(box.wholeScale(), c.whole);
    }
}

// Pointer positions come in window units, which on a high-density display are fewer than the
// drawable's pixels; either way a point of the picture maps back to the view point drawn there.
TEST(Letterbox, MapsWindowPointsBackToTheViewPointsDrawnThere) {
    struct Case {
        int outputWidth, outputHeight, windowWidth, windowHeight;
    };
    const Case cases[] = {
        {480, 640, 480, 640},   {960, 1280, 960, 1280}, {800, 800, 800, 800},
        {1920, 1080, 960, 540}, {300, 900, 300, 900},
    };
    const Vec2 viewPoints[] = {{0, 0}, {240, 320}, {479, 639}, {12.5f, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outputWidth) + " x " + std::to_string(c.outputHeight) +
                     " in " + std::to_string(c.windowWidth));
        Letterbox box(480, 640);
        box.resize(c.outputWidth, c.outputHeight, c.windowWidth, c.windowHeight);
        const float pixelsPerUnit = static_cast<float>(c.outputWidth) / c.windowWidth;
        for (const Vec2& p : viewPoints) {
            // Where the output pixel of this view point lies, in window units.
            const float outX = box.targetX() + p.x * box.targetWidth() / 480.0f;
            const float outY = box.targetY() + p.y * box.targetHeight() / 640.0f;
            const Vec2 view = box.toView(outX / pixelsPerUnit, outY / pixelsPerUnit);
            EXPECT_NEAR(view.x, p.x, 0.01f);
            EXPECT_NEAR(view.y, p.y, 0.01f);
            const Vec2 window = box.toWindow(p.x, p.y);
            EXPECT_NEAR(window.x, outX / pixelsPerUnit, 0.01f);
            EXPECT_NEAR(window.y, outY / pixelsPerUnit, 0.01f);
        }
    }
}

TEST(Letterbox, BarsLieOutsideTheViewAndAnEmptyWindowChangesNothing) {
    Letterbox box(480, 640);
    box.resize(800, 800, 800, 800);
    const Vec2 leftBar = box.toView(50, 400);
    EXPECT_LT(leftBar.x, 0);
    const Vec2 rightBar = box.toView(750, 400);
    EXPECT_GT(rightBar.x, 480);

    box.resize(0, 0, 0, 0);
    EXPECT_EQ(box.targetWidth(), 600);
    EXPECT_EQ(box.targetHeight(), 800);
}
