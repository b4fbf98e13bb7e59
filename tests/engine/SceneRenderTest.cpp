// A small scene of the game's own pictures and particles, rendered headless to PNG and checked
// against the sprite sheet's pixels. Tolerance: each checked view pixel must be within 2 units
// per channel of a texel at most one texel away from the one it maps to (the software
// rasteriser may round a sample to the neighbour).
#include <cstdlib>
#include <string>

#include "EngineTest.h"
#include "FramePixels.h"
#include "renderer/Image.h"

USING_NS_CC;

namespace {
const std::string kResources = GASROOM_SOURCE_RESOURCES;

// The sheet as the file holds it: the texture keeps no copy once drawn.
const Image& sheet() {
    static const Image decoded = [] {
        Image image;
        image.initWithImageFile(kResources + "/PicLib.picture");
        return image;
    }();
    return decoded;
}

// The straight-alpha colour of the frame's picture at (u, v), counted from its top-left.
Color4B texel(SpriteFrame* frame, int u, int v) {
    const int x = static_cast<int>(frame->getRect().origin.x) + u;
    const int y = static_cast<int>(frame->getRect().origin.y) + v;
    const unsigned char* p = sheet().getData() + (y * sheet().getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

Color3B blend(const Color4B& over, const Color3B& under, int opacity) {
    auto mix = [&](int top, int bottom) {
        const int alpha = over.a * opacity / 255;
        return static_cast<uint8_t>((top * alpha + bottom * (255 - alpha)) / 255);
    };
    return Color3B(mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b));
}

bool near(const Color4B& got, const Color3B& want) {
    return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
           std::abs(got.b - want.b) <= 2;
}
}  // namespace

class SceneRenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kResources + "/PicLib.plist",
                                                                 kResources + "/PicLib.picture");
    }

    // The view pixel (x, y) shows the frame's texel (u, v), drawn over `under` at `opacity`.
    void expectShows(const Color4B& got, SpriteFrame* frame, int u, int v, const Color3B& under,
                     int opacity = 255) {
        for (int dv = -1; dv <= 1; ++dv) {
            for (int du = -1; du <= 1; ++du) {
                if (near(got, blend(texel(frame, u + du, v + dv), under, opacity))) {
                    return;
                }
            }
        }
        ADD_FAILURE() << "texel (" << u << "," << v << ") of " << frame->getName() << " drew ("
                      << int(got.r) << "," << int(got.g) << "," << int(got.b) << ")";
    }
};

TEST_F(SceneRenderTest, SpritesAndParticles_DrawTheSheetPixelsThroughTheNodeChain) {
    Scene* scene = runScene();
    const Color3B back(20, 30, 40);
    scene->addChild(LayerColor::create(Color4B(back, 255)));

    SpriteFrame* button = SpriteFrameCache::getInstance()->getSpriteFrameByName("Startgame.png");
    SpriteFrame* close = SpriteFrameCache::getInstance()->getSpriteFrameByName("CloseNormal.png");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(close, nullptr);
    ASSERT_FALSE(button->isRotated());

    // Opaque button centred at (240, 200): its 220 x 80 picture spans x 130..349, y 160..239.
    Sprite* opaque = Sprite::createWithSpriteFrame(button);
    opaque->setPosition(240, 200);
    scene->addChild(opaque, 2);
    // The same picture at half opacity under it, shifted right by 100: only its right part
    // shows, over the background.
    Sprite* faded = Sprite::createWithSpriteFrame(button);
    faded->setPosition(340, 200);
    faded->setOpacity(128);
    scene->addChild(faded, 1);
    // A 44 x 44 picture doubled by its parent, bottom-left corner at (100, 400).
    Node* holder = Node::create();
    holder->setPosition(100, 400);
    holder->setScale(2);
    scene->addChild(holder, 3);
    Sprite* doubled = Sprite::createWithSpriteFrame(close);
    doubled->setAnchorPoint(Vec2(0, 0));
    holder->addChild(doubled);

    auto* smoke = ParticleSystemQuad::create(kResources + "/smoke3.plist");
    smoke->setPosition(360, 520);
    scene->addChild(smoke, 4);
    frames(40);
    ASSERT_GT(smoke->getParticleCount(), 0);

    const std::string shot = ::testing::TempDir() + "scene_render.png";
    ASSERT_TRUE(view->saveFrame(shot));
    if (const char* keep = std::getenv("GASROOM_KEEP_SHOT")) {
        view->saveFrame(keep);
    }

    const int buttonH = static_cast<int>(button->getRect().size.height);
    // (x, y) in the opaque button's picture, counted from its top-left.
    for (const auto& uv : {std::make_pair(10, 10), std::make_pair(110, 40), std::make_pair(200, 70),
                           std::make_pair(60, 60)}) {
        const int x = 130 + uv.first;
        const int y = 160 + buttonH - 1 - uv.second;
        expectShows(framePixelAt(view, x, y), button, uv.first, uv.second, back);
    }
    // The faded copy's right part (x 350..449) over the background.
    for (const int u : {130, 180, 210}) {
        const int x = 230 + u;
        expectShows(framePixelAt(view, x, 200), button, u, buttonH - 1 - 40, back, 128);
    }
    // The doubled picture: view pixel (100 + 2u + 1, 400 + 2 * (43 - v) + 1) shows (u, v).
    for (const auto& uv : {std::make_pair(22, 22), std::make_pair(5, 30), std::make_pair(35, 8)}) {
        const int x = 100 + 2 * uv.first + 1;
        const int y = 400 + 2 * (43 - uv.second) + 1;
        expectShows(framePixelAt(view, x, y), close, uv.first, uv.second, back);
    }
    // Nothing drawn far from every node.
    EXPECT_TRUE(near(framePixelAt(view, 20, 20), back));
}
