/*
 * Checks the SDL renderer's frame handling against a software renderer drawing into a small
 * surface the test owns and reads. The first group turns on skipping of unchanged frames and fills
 * the surface with a marker colour between frames, so a read shows whether the last frame was
 * sent. The on-demand group keeps each presented frame and draws it only when asked, with the
 * textures as they were at present. The soft group compares triangles drawn through the soft path
 * against the same triangles drawn directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cocos2d.h"
#include "renderer/SdlRenderer.h"

USING_NS_CC;

// The window's renderer skips frames that repeat the last one; here it draws into a surface the
// test can scribble on, to see whether a frame was sent.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 16 x 16 surface whose memory byte order is R, G, B, A, so the first byte is the
        // top-left pixel's red.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        renderer = std::make_unique<SdlRenderer>(SDL_CreateSoftwareRenderer(surface.get()), 16);
        renderer->setSkipUnchangedFrames(true);
    }
    void TearDown() override {
        renderer.reset();
        surface.reset();
    }
    void scribble() {
        // Marker colour (1, 2, 3): a red of 1 afterwards means no frame reached the surface.
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 1, 2, 3, 255));
    }
    uint8_t red() const { return static_cast<const uint8_t*>(surface->pixels)[0]; }
    void frame(Color4B clearColor, Texture2D* texture = nullptr) {
        renderer->clear(clearColor);
        if (texture) {
            // The triangle's corners at (0, 0), (64, 0) and (0, 64) cover the whole 16 x 16
            // surface, and with blending disabled the texture's colour replaces the clear colour.
            const V2F_C4B_T2F v[3] = {{Vec2(0, 0), Color4B::WHITE, Tex2F(0, 1)},
                                      {Vec2(64, 0), Color4B::WHITE, Tex2F(1, 1)},
                                      {Vec2(0, 64), Color4B::WHITE, Tex2F(0, 0)}};
            renderer->drawTriangles(texture, v, 3, BlendFunc::DISABLE);
        }
        renderer->present();
    }

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, RepeatedFrame_IsNotSentAgain) {
    frame(Color4B(200, 0, 0, 255));
    EXPECT_EQ(red(), 200);
    scribble();
    frame(Color4B(200, 0, 0, 255));
    // The second frame matches the first, so nothing is sent and the marker stays.
    EXPECT_EQ(red(), 1);
    frame(Color4B(100, 0, 0, 255));
    EXPECT_EQ(red(), 100);
}

TEST_F(SdlRendererTest, Invalidate_SendsTheNextFrameEvenIfUnchanged) {
    frame(Color4B(200, 0, 0, 255));
    scribble();
    renderer->invalidate();
    frame(Color4B(200, 0, 0, 255));
    EXPECT_EQ(red(), 200);
}

TEST_F(SdlRendererTest, TextureChangedInPlace_CountsAsAChangedFrame) {
    const unsigned char one[] = {50, 0, 0, 255};
    const unsigned char two[] = {90, 0, 0, 255};
    auto* texture = new Texture2D();
    texture->initWithData(one, 1, 1);
    frame(Color4B::BLACK, texture);
    EXPECT_EQ(red(), 50);
    // The same texture object with new pixels must still count as a different frame.
    texture->updateWithData(two, 1, 1);
    frame(Color4B::BLACK, texture);
    EXPECT_EQ(red(), 90);
    // The renderer is destroyed before the texture is released.
    renderer.reset();
    texture->release();
}

// The headless renderer keeps each frame and rasterises it only when the picture is read.
class SdlRendererOnDemandTest : public SdlRendererTest {
protected:
    void SetUp() override {
        SdlRendererTest::SetUp();
        renderer->setSkipUnchangedFrames(false);
        renderer->setDrawOnDemand(true);
    }
    static Texture2D* onePixel(unsigned char red) {
        const unsigned char pixel[] = {red, 0, 0, 255};
        auto* texture = new Texture2D();
        texture->initWithData(pixel, 1, 1);
        return texture;
    }
};

TEST_F(SdlRendererOnDemandTest, PresentedFrame_ReachesTheTargetOnlyWhenDrawn) {
    scribble();
    frame(Color4B(200, 0, 0, 255));
    frame(Color4B(120, 0, 0, 255));
    // Presenting only keeps the frame; the surface still shows the marker.
    EXPECT_EQ(red(), 1);
    renderer->drawKeptFrame();
    // Only the last presented frame is drawn, not the earlier one.
    EXPECT_EQ(red(), 120);
}

TEST_F(SdlRendererOnDemandTest, KeptFrame_StillDrawsATextureFreedSincePresent) {
    Texture2D* texture = onePixel(70);
    frame(Color4B::BLACK, texture);
    texture->release();
    renderer->drawKeptFrame();
    // Drawing the kept frame still works after the texture has been released.
    EXPECT_EQ(red(), 70);
}

TEST_F(SdlRendererOnDemandTest, KeptFrame_ShowsThePixelsATextureHadAtPresent) {
    Texture2D* texture = onePixel(50);
    frame(Color4B::BLACK, texture);
    const unsigned char later[] = {90, 0, 0, 255, 90, 0, 0, 255};
    texture->updateWithData(later, 2, 1);
    renderer->drawKeptFrame();
    // The texture changed to 2 x 1 after present, yet the kept frame shows the pixel it had then.
    EXPECT_EQ(red(), 50);
    frame(Color4B::BLACK, texture);
    renderer->drawKeptFrame();
    EXPECT_EQ(red(), 90);
    renderer.reset();
    texture->release();
}

// Soft triangles go through a low-resolution layer; blended back in, they must give the picture
// drawing them sharp gives, apart from the blur of the scaling at their edges.
class SdlRendererSoftTest : public SdlRendererTest {
protected:
    static constexpr int kSide = 64;
    struct Quad {
        float left, bottom, side;
        Color4B colour;
    };

    void SetUp() override {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        renderer = std::make_unique<SdlRenderer>(SDL_CreateSoftwareRenderer(surface.get()), kSide);
        // A 4 x 4 all-white texture, so each quad's vertex colour alone decides its pixels.
        const std::vector<unsigned char> white(4 * 4 * 4, 255);
        texture = new Texture2D();
        texture->initWithData(white.data(), 4, 4);
    }
    void TearDown() override {
        renderer.reset();
        texture->release();
        SdlRendererTest::TearDown();
    }

    // Each quad a little turned, as particles are, so that it is rasterised.
    void draw(const std::vector<Quad>& quads, bool soft) {
        renderer->clear(Color4B(200, 0, 0, 255));
        for (const Quad& q : quads) {
            // The right-bottom and left-top corners are moved by half a pixel, turning the square
            // slightly.
            const float l = q.left, b = q.bottom, r = q.left + q.side, t = q.bottom + q.side;
            const V2F_C4B_T2F v[6] = {
                {Vec2(l, b), q.colour, Tex2F(0, 1)}, {Vec2(r, b + 0.5f), q.colour, Tex2F(1, 1)},
                {Vec2(r, t), q.colour, Tex2F(1, 0)}, {Vec2(l, b), q.colour, Tex2F(0, 1)},
                {Vec2(r, t), q.colour, Tex2F(1, 0)}, {Vec2(l, t - 0.5f), q.colour, Tex2F(0, 0)}};
            if (soft) {
                renderer->drawSoftTriangles(texture, v, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            } else {
                renderer->drawTriangles(texture, v, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            }
        }
        renderer->present();
    }
    // View coordinates, y up.
    Color4B pixel(int x, int y) const {
        const auto* p =
            static_cast<const uint8_t*>(surface->pixels) + (kSide - 1 - y) * surface->pitch + x * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    }

    Texture2D* texture = nullptr;
};

TEST_F(SdlRendererSoftTest, SoftTriangles_LookLikeSharpOnesAndLeaveTheRestAlone) {
    struct Case {
        const char* what;
        std::vector<Quad> quads;
        int x, y;  // probed inside the quads
    };
    const Case cases[] = {
        {"half-transparent green", {{8, 8, 40, Color4B(0, 255, 0, 128)}}, 28, 28},
        {"faint grey", {{8, 8, 40, Color4B(160, 160, 160, 20)}}, 28, 28},
        {"two overlapping",
         {{8, 8, 40, Color4B(0, 255, 0, 128)}, {20, 20, 40, Color4B(0, 0, 255, 100)}},
         34,
         34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.quads, false);
        const Color4B sharp = pixel(c.x, c.y);
        draw(c.quads, true);
        const Color4B soft = pixel(c.x, c.y);
        EXPECT_NEAR(soft.r, sharp.r, 3);
        EXPECT_NEAR(soft.g, sharp.g, 3);
        EXPECT_NEAR(soft.b, sharp.b, 3);
        // (2, 2) and (63, 63) lie outside every quad, whose sides run from 8 to 48 and from 20 to
        // 60, so they must keep the exact clear colour.
        EXPECT_EQ(pixel(2, 2), Color4B(200, 0, 0, 255));
        EXPECT_EQ(pixel(kSide - 1, kSide - 1), Color4B(200, 0, 0, 255));
    }
}
