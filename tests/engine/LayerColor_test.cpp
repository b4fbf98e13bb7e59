/*
 * Draws coloured layers and checks pixels read back from a saved frame image, then checks that the
 * texture counters rise while a texture is alive. pixelAt writes the frame to a temporary PNG,
 * reloads it with SDL_image and converts it to RGBA bytes. expectNear compares only the colour
 * channels and ignores alpha.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "EngineTest.h"

USING_NS_CC;

class LayerColorTest : public EngineTest {
protected:
    // Saves the last frame and reads the pixel at view point (x, y).
    Color4B pixelAt(int x, int y) {
        // The current test's name gives each test its own file in the temporary directory.
        const std::string path = ::testing::TempDir() +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 ".png";
        EXPECT_TRUE(view->saveFrame(path));
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(path.c_str()),
                                                                    SDL_FreeSurface);
        // The file is deleted straight after loading, whether or not the load worked.
        std::remove(path.c_str());
        // A failed load returns a default-constructed colour instead of reading through a null
        // surface.
        if (!loaded) {
            return Color4B();
        }
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        // Image rows run top-down while view y runs up from the bottom of the 640-pixel-high view,
        // so y 0 reads row 639. The pitch is used because a row may be padded past width × 4
        // bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + (639 - y) * rgba->pitch;
        const uint8_t* p = row + x * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    }
};

// Rendering maths: one unit of tolerance for the software blender's rounding.
void expectNear(const Color4B& got, const Color3B& want) {
    EXPECT_NEAR(got.r, want.r, 1);
    EXPECT_NEAR(got.g, want.g, 1);
    EXPECT_NEAR(got.b, want.b, 1);
}

TEST_F(LayerColorTest, Draw_FillsItsRectangleBlendedByOpacity) {
    Scene* scene = runScene();
    auto* back = LayerColor::create(Color4B(0, 0, 255, 255));
    auto* box = LayerColor::create(Color4B(255, 0, 0, 128), 100, 50);
    box->setPosition(20, 30);
    scene->addChild(back);
    scene->addChild(box);
    frames(1);
    expectNear(pixelAt(25, 35), Color3B(128, 0, 127));
    expectNear(pixelAt(200, 200), Color3B(0, 0, 255));
    expectNear(pixelAt(25, 85), Color3B(0, 0, 255));
}

TEST_F(LayerColorTest, Draw_FollowsZOrderAndSkipsInvisibleSubtrees) {
    Scene* scene = runScene();
    auto* front = LayerColor::create(Color4B(0, 255, 0, 255));
    auto* back = LayerColor::create(Color4B(255, 0, 0, 255));
    scene->addChild(front, 1);
    scene->addChild(back, 0);
    frames(1);
    expectNear(pixelAt(240, 320), Color3B(0, 255, 0));
    front->setVisible(false);
    frames(1);
    expectNear(pixelAt(240, 320), Color3B(255, 0, 0));
}

TEST_F(LayerColorTest, Texture_IsCountedWhileAlive) {
    const int textures = Texture2D::liveCount();
    const long long bytes = Texture2D::liveBytes();
    auto* texture = new Texture2D();
    const unsigned char pixels[2 * 2 * 4] = {};
    ASSERT_TRUE(texture->initWithData(pixels, 2, 2));
    EXPECT_EQ(Texture2D::liveCount(), textures + 1);
    // A 2 × 2 texture at four bytes per pixel adds 2 × 2 × 4 = 16 bytes.
    EXPECT_EQ(Texture2D::liveBytes(), bytes + 16);
    texture->release();
    EXPECT_EQ(Texture2D::liveCount(), textures);
}
