#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cocos2d.h"
#include "renderer/Image.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// The driver draws a frame only when a shot asks for it; the picture must still be the whole
// title as the last frame left it, probed where it cannot be mistaken for an empty surface.
struct Probe {
    const char* what;
    int x, y;  // view coordinates, y up
    bool (*looksRight)(const Color4B&);
};

bool darkCorner(const Color4B& c) {
    return c.a == 255 && c.r < 40 && c.g < 40 && c.b < 40;
}
bool redPlate(const Color4B& c) {
    return c.a == 255 && c.r > 50 && c.r > 2 * c.g && c.r > 2 * c.b;
}
bool litBulb(const Color4B& c) {
    return c.a == 255 && c.r > 140 && c.g > 140;
}

const Probe kTitleProbes[] = {
    {"start button plate, centre", 240, 128, redPlate},
    {"start button plate, left", 150, 128, redPlate},
    {"start button plate, right", 330, 128, redPlate},
    {"bottom-left corner", 2, 2, darkCorner},
    {"bottom-right corner", 477, 2, darkCorner},
    {"top-left corner", 2, 637, darkCorner},
    {"top-right corner", 477, 637, darkCorner},
    {"ceiling bulb", 240, 600, litBulb},
};

Color4B pixelAt(const Image& image, int x, int y) {
    const unsigned char* p =
        image.getData() + ((image.getHeight() - 1 - y) * image.getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

TEST(Shot, AfterManyFramesShowsTheTitleAsDrawn) {
    const std::string path = ::testing::TempDir() + "gasroom_title_shot.png";
    DriverSession session;
    ASSERT_TRUE(session.launch());
    session.run("frames 2\nwait 3\nclick 240 320\nframes 100\nshot " + path);
    ASSERT_EQ(session.lastStatus(), 0);

    Image shot;
    const bool loaded = shot.initWithImageFile(path);
    std::remove(path.c_str());
    ASSERT_TRUE(loaded);
    ASSERT_EQ(shot.getWidth(), 480);
    ASSERT_EQ(shot.getHeight(), 640);
    for (const Probe& probe : kTitleProbes) {
        const Color4B c = pixelAt(shot, probe.x, probe.y);
        EXPECT_TRUE(probe.looksRight(c))
            << probe.what << " at (" << probe.x << "," << probe.y << "): " << int(c.r) << ","
            << int(c.g) << "," << int(c.b) << "," << int(c.a);
    }
}

}  // namespace
