#include <algorithm>
#include <vector>

#include "EngineTest.h"
#include "FramePixels.h"

USING_NS_CC;

class RendererTest : public EngineTest {
protected:
    // A quad over the view rectangle (x, y, w, h), texture corners mapped to its corners.
    static void quad(V2F_C4B_T2F out[6], float x, float y, float w, float h, Color4B colour) {
        const V2F_C4B_T2F bl{Vec2(x, y), colour, Tex2F(0, 1)};
        const V2F_C4B_T2F br{Vec2(x + w, y), colour, Tex2F(1, 1)};
        const V2F_C4B_T2F tr{Vec2(x + w, y + h), colour, Tex2F(1, 0)};
        const V2F_C4B_T2F tl{Vec2(x, y + h), colour, Tex2F(0, 0)};
        const V2F_C4B_T2F all[6] = {bl, br, tr, bl, tr, tl};
        std::copy(all, all + 6, out);
    }
    // A frame of one white-tinted textured quad over black, presented.
    static void drawOnBlack(Renderer* target, Texture2D* texture, float x, float y, float w,
                            float h, BlendFunc blend) {
        V2F_C4B_T2F vertices[6];
        quad(vertices, x, y, w, h, Color4B::WHITE);
        target->clear(Color4B::BLACK);
        target->drawTriangles(texture, vertices, 6, blend);
        target->present();
    }
    Renderer* renderer() { return view->getRenderer(); }
};

// The sprite sheet is 26 MB decoded: loaded while a view is up, it goes to the renderer at once
// rather than waiting for the first frame beside everything else loaded by then.
TEST_F(RendererTest, FileLoadedWithAViewUp_IsHandedToTheRendererAtOnce) {
    Texture2D* texture =
        TextureCache::getInstance()->addImage(std::string(GASROOM_TEST_FIXTURES) + "/tiny.picture");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getData(), nullptr);
    // Three texels a row, two rows: each texel 160 x 320 over the view.
    drawOnBlack(renderer(), texture, 0, 0, 480, 640, BlendFunc::DISABLE);
    expectColorNear(framePixelAt(view, 80, 480), Color3B(255, 0, 0));
    expectColorNear(framePixelAt(view, 400, 480), Color3B(0, 0, 255));
    expectColorNear(framePixelAt(view, 240, 160), Color3B(0, 0, 0));
}

TEST_F(RendererTest, TexturedTriangles_ShowTheImageRowsTopDown) {
    // Top half red, bottom half blue. (The software rasteriser samples tiny textures poorly, so
    // the picture has a few texels a side.)
    unsigned char pixels[8 * 8 * 4];
    for (int i = 0; i < 8 * 8; ++i) {
        const bool top = i < 8 * 4;
        pixels[i * 4 + 0] = top ? 255 : 0;
        pixels[i * 4 + 1] = 0;
        pixels[i * 4 + 2] = top ? 0 : 255;
        pixels[i * 4 + 3] = 255;
    }
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithData(pixels, 8, 8));
    drawOnBlack(renderer(), texture, 100, 100, 200, 200, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    expectColorNear(framePixelAt(view, 200, 280), Color3B(255, 0, 0));
    expectColorNear(framePixelAt(view, 200, 120), Color3B(0, 0, 255));
    expectColorNear(framePixelAt(view, 50, 50), Color3B(0, 0, 0));
    texture->release();
}

TEST_F(RendererTest, ChangedTexture_IsUploadedAgain) {
    const unsigned char red[] = {255, 0, 0, 255};
    const unsigned char green[] = {0, 255, 0, 255};
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithData(red, 1, 1));
    V2F_C4B_T2F vertices[6];
    quad(vertices, 0, 0, 480, 640, Color4B::WHITE);
    renderer()->drawTriangles(texture, vertices, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    renderer()->present();
    expectColorNear(framePixelAt(view, 10, 10), Color3B(255, 0, 0));
    texture->updateWithData(green, 1, 1);
    renderer()->drawTriangles(texture, vertices, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    renderer()->present();
    expectColorNear(framePixelAt(view, 10, 10), Color3B(0, 255, 0));
    texture->release();
}

TEST_F(RendererTest, VertexColour_TintsAndAdditiveBlendAdds) {
    V2F_C4B_T2F vertices[6];
    renderer()->clear(Color4B::BLACK);
    quad(vertices, 0, 0, 100, 100, Color4B(200, 0, 0, 255));
    renderer()->drawTriangles(nullptr, vertices, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    quad(vertices, 0, 0, 100, 100, Color4B(0, 100, 0, 255));
    renderer()->drawTriangles(nullptr, vertices, 6, BlendFunc::ADDITIVE);
    renderer()->present();
    expectColorNear(framePixelAt(view, 50, 50), Color3B(200, 100, 0));
}

TEST_F(RendererTest, TextureStats_CountLiveTexturesAndTheirBytes) {
    const int textures = Texture2D::liveCount();
    const long long bytes = Texture2D::liveBytes();
    auto* texture = new Texture2D();
    const unsigned char pixels[2 * 2 * 4] = {};
    ASSERT_TRUE(texture->initWithData(pixels, 2, 2));
    EXPECT_EQ(Texture2D::liveCount(), textures + 1);
    EXPECT_EQ(Texture2D::liveBytes(), bytes + 16);
    const unsigned char wider[4 * 2 * 4] = {};
    texture->updateWithData(wider, 4, 2);
    EXPECT_EQ(Texture2D::liveCount(), textures + 1);
    EXPECT_EQ(Texture2D::liveBytes(), bytes + 32);
    texture->release();
    EXPECT_EQ(Texture2D::liveCount(), textures);
    EXPECT_EQ(Texture2D::liveBytes(), bytes);
}

// The view goes with the texture's only copy uploaded and the texture still in a frame it never
// presented: the pixels come back, and the texture is freed afterwards.
TEST_F(RendererTest, TextureOutlivingTheView_IsFreedSafely) {
    const unsigned char red[] = {255, 0, 0, 255};
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithData(red, 1, 1));
    V2F_C4B_T2F vertices[6];
    quad(vertices, 0, 0, 10, 10, Color4B::WHITE);
    renderer()->drawTriangles(texture, vertices, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    renderer()->present();
    EXPECT_EQ(texture->getData(), nullptr);
    renderer()->drawTriangles(texture, vertices, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
    const unsigned char* back = texture->getData();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(std::equal(red, red + 4, back));
    EXPECT_EQ(texture->getPixelsWide(), 1);
    EXPECT_EQ(texture->getPixelsHigh(), 1);
    texture->release();
}

// Once drawn, the renderer's copy of a texture is the only one; it comes back, byte for byte
// (transparent texels' colours too), when a texture must move to another renderer.
class TextureHandOverTest : public RendererTest {
protected:
    static constexpr int kSide = 8;

    void SetUp() override {
        RendererTest::SetUp();
        for (int i = 0; i < kSide * kSide; ++i) {
            const bool top = i < kSide * kSide / 2;
            const unsigned char texel[4] = {static_cast<unsigned char>(top ? 255 : 0),
                                            static_cast<unsigned char>(i * 3),
                                            static_cast<unsigned char>(top ? 0 : 255),
                                            static_cast<unsigned char>(i % 3 == 0 ? 0 : 255)};
            pixels.insert(pixels.end(), texel, texel + 4);
        }
        texture = new Texture2D();
        texture->initWithData(pixels.data(), kSide, kSide);
    }
    void TearDown() override {
        texture->release();
        RendererTest::TearDown();
    }

    // Draws the texture over the view rectangle (100, 100, 200, 200) and presents.
    void drawIn(Renderer* target) {
        drawOnBlack(target, texture, 100, 100, 200, 200, BlendFunc::DISABLE);
    }
    // Texels (4, 0) and (4, 7), at their centres: numbers 4 and 60, the second transparent
    // (unblended drawing shows its colour all the same).
    void expectShown(GLView* shownBy) {
        expectColorNear(framePixelAt(shownBy, 212, 288), Color3B(255, 12, 0));
        expectColorNear(framePixelAt(shownBy, 212, 112), Color3B(0, 180, 255));
    }
    bool holdsOriginal() const {
        const unsigned char* data = texture->getData();
        return data && std::equal(pixels.begin(), pixels.end(), data);
    }

    std::vector<unsigned char> pixels;
    Texture2D* texture = nullptr;
};

TEST_F(TextureHandOverTest, DrawnTexture_KeepsNoCopyOfItsOwn) {
    EXPECT_TRUE(holdsOriginal());
    drawIn(renderer());
    EXPECT_EQ(texture->getData(), nullptr);
    expectShown(view);
}

TEST_F(TextureHandOverTest, RendererGoingFirst_HandsThePixelsBack) {
    drawIn(renderer());
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(holdsOriginal());
    RendererTest::SetUp();
    drawIn(renderer());
    expectShown(view);
}

TEST_F(TextureHandOverTest, SecondLiveRenderer_DrawsItAndTheFirstStillCan) {
    GLView* other = GLView::createHeadless(Size(480, 640));
    other->retain();
    drawIn(renderer());
    drawIn(other->getRenderer());
    expectShown(other);
    drawIn(renderer());
    expectShown(view);
    other->release();
}
