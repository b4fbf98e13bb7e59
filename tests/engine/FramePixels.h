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

inline cocos2d::Color4B framePixelAt(cocos2d::GLView* view, int x, int y) {
    // The process id keeps two runs of the suite on one machine from sharing the file; the
    // name of a test of a table holds a slash, which a file name cannot.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    const std::string path = ::testing::TempDir() + test + "-" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(view->saveFrame(path));
    using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    std::remove(path.c_str());
    if (!loaded) {
        return cocos2d::Color4B();
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                    SDL_FreeSurface);
    const int row = rgba->h - 1 - y;  // view y runs up
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch + x * 4;
    return cocos2d::Color4B(p[0], p[1], p[2], p[3]);
}

// Rendering maths: one unit of tolerance for the software blender's rounding.
inline void expectColorNear(const cocos2d::Color4B& got, const cocos2d::Color3B& want) {
    EXPECT_NEAR(got.r, want.r, 1);
    EXPECT_NEAR(got.g, want.g, 1);
    EXPECT_NEAR(got.b, want.b, 1);
}
