// Reads back what a headless view drew: saves the frame as PNG and loads it again, so the test
// also covers the PNG writer the driver's "shot" uses.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "cocos2d.h"

// A saved frame, read back whole: pixels at view points (y up); transparent black when the
// frame could not be saved or read.
class Frame {
public:
    explicit Frame(cocos2d::GLView* view) {
        // The process id keeps two runs of the suite on one machine from sharing the file; the
        // name of a test of a table holds a slash, which a file name cannot.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        const std::string path =
            ::testing::TempDir() + test + "-" + std::to_string(getpid()) + ".png";
        EXPECT_TRUE(view->saveFrame(path));
        SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
        std::remove(path.c_str());
        if (loaded) {
            _rgba.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
    }

    cocos2d::Color4B at(int x, int y) const {
        if (!_rgba || x < 0 || y < 0 || x >= _rgba->w || y >= _rgba->h) {
            return cocos2d::Color4B();
        }
        const int row = _rgba->h - 1 - y;  // view y runs up
        const auto* p = static_cast<const uint8_t*>(_rgba->pixels) + row * _rgba->pitch + x * 4;
        return cocos2d::Color4B(p[0], p[1], p[2], p[3]);
    }

private:
    using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    SurfacePtr _rgba{nullptr, SDL_FreeSurface};
};

inline cocos2d::Color4B framePixelAt(cocos2d::GLView* view, int x, int y) {
    return Frame(view).at(x, y);
}

// Rendering maths: one unit of tolerance for the software blender's rounding.
inline void expectColorNear(const cocos2d::Color4B& got, const cocos2d::Color3B& want) {
    EXPECT_NEAR(got.r, want.r, 1);
    EXPECT_NEAR(got.g, want.g, 1);
    EXPECT_NEAR(got.b, want.b, 1);
}
