/*
 * Checks how sprites are built from a sheet of sprite frames or from a picture file, and how they
 * draw. SetUp loads the sheet's frames into the shared frame cache before each test, so names such
 * as "plain", "trim" and "arrow" resolve. The draw tests run a scene, add sprites, step one frame
 * with frames(1) and read view pixels through pixelAt. The creation and dump tests only read
 * properties and never draw.
 */
#include <string>

#include "EngineTest.h"
#include "FramePixels.h"
#include "LogCapture.h"
#include "ScaledSprite.h"

USING_NS_CC;

namespace {
const std::string kSheets = std::string(GASROOM_TEST_FIXTURES) + "/sheets/";
}  // namespace

class SpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Runs in every SetUp, so each test can create sprites by the sheet's frame names.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheets + "sheet_format3.plist",
                                                                 kSheets + "sheet.picture");
    }
    // Shorthand for reading one pixel of the fixture's view through framePixelAt.
    Color4B pixelAt(int x, int y) { return framePixelAt(view, x, y); }
};

TEST_F(SpriteTest, Create_NullFrameGivesNullSprite) {
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    // The capture starts after the null-frame call, so only the failed lookup by name is counted:
    // one log line that names the missing frame.
    LogCapture log;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame"), nullptr);
    EXPECT_EQ(log.countContaining("no-such-frame"), 1u);
}

TEST_F(SpriteTest, Create_EmptySpriteHasNoSizeAndGrowsToItsFirstFrame) {
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getFrameName(), "");
    // An empty sprite takes the untrimmed size of its first frame (6x6 for trim) and keeps its
    // default centre anchor.
    sprite->setSpriteFrame("trim");
    EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
    EXPECT_EQ(sprite->getFrameName(), "trim");
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, SetSpriteFrame_NullIsIgnored) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain");
    sprite->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
    EXPECT_EQ(sprite->getFrameName(), "plain");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
}

TEST_F(SpriteTest, Create_FromFileDecodesByContentAndShowsTheWholePicture) {
    // The file loads from its content, whatever its extension; the sprite spans the whole 16x16
    // picture, and a missing file gives null.
    Sprite* sprite = Sprite::create(kSheets + "sheet.picture");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    EXPECT_EQ(Sprite::create(kSheets + "absent.png"), nullptr);
}

TEST_F(SpriteTest, Draw_TrimmedFrameSitsAtItsOffsetInsideTheUntrimmedBox) {
    Scene* scene = runScene();
    showScaled(scene, "trim");
    frames(1);
    // Image 2x2 at (3,1) inside the 6x6 box: view pixels 130..149 by 110..129.
    expectColorNear(pixelAt(135, 115), Color3B(40, 80, 160));
    expectColorNear(pixelAt(145, 125), Color3B(40, 80, 160));
    // These probes at x 125 and 155 and at y 105 lie just outside the image's 130..149 by
    // 110..129, on three sides, so they must stay black.
    expectColorNear(pixelAt(125, 115), Color3B(0, 0, 0));
    expectColorNear(pixelAt(135, 105), Color3B(0, 0, 0));
    expectColorNear(pixelAt(155, 125), Color3B(0, 0, 0));
}

TEST_F(SpriteTest, Draw_RotatedFrameAppearsUpright) {
    Scene* scene = runScene();
    showScaled(scene, "arrow", 2.5f);
    frames(1);
    // Top row red, green, blue; bottom row yellow, cyan, magenta.
    expectColorNear(pixelAt(105, 115), Color3B(255, 0, 0));
    expectColorNear(pixelAt(115, 115), Color3B(0, 255, 0));
    expectColorNear(pixelAt(125, 115), Color3B(0, 0, 255));
    expectColorNear(pixelAt(105, 105), Color3B(255, 255, 0));
    expectColorNear(pixelAt(115, 105), Color3B(0, 255, 255));
    expectColorNear(pixelAt(125, 105), Color3B(255, 0, 255));
}

TEST_F(SpriteTest, Draw_FlippedXMirrorsRotatedFrames) {
    Scene* scene = runScene();
    showScaled(scene, "arrow", 2.5f)->setFlippedX(true);
    frames(1);
    // The columns swap, so the top-left now shows the top row's blue and the bottom-right shows
    // the bottom row's yellow: the flip is applied to the upright frame.
    expectColorNear(pixelAt(105, 115), Color3B(0, 0, 255));
    expectColorNear(pixelAt(125, 105), Color3B(255, 255, 0));
}

TEST_F(SpriteTest, Draw_FollowsParentChainTransformAndOpacity) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    Node* parent = Node::create();
    parent->setPosition(200, 300);
    parent->setScale(2);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    scene->addChild(parent);
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain");
    sprite->setScale(5);
    sprite->setPosition(10, 0);
    parent->addChild(sprite);
    frames(1);
    // Centre at (220, 300); 4x2 pixels scaled by 10: 200..239 by 290..309.
    const Color3B half(100, 50, 25);
    // The probes sit two pixels inside and outside the edges, which pins both the combined scale
    // of 10 and the centre at (220, 300).
    expectColorNear(pixelAt(202, 292), half);
    expectColorNear(pixelAt(237, 307), half);
    expectColorNear(pixelAt(198, 300), Color3B(0, 0, 0));
    expectColorNear(pixelAt(241, 300), Color3B(0, 0, 0));
    expectColorNear(pixelAt(220, 311), Color3B(0, 0, 0));
}

TEST_F(SpriteTest, Draw_ColourTintsTheTexture) {
    Scene* scene = runScene();
    Sprite* sprite = showScaled(scene, "plain");
    sprite->setColor(Color3B(128, 255, 0));
    frames(1);
    // The tint multiplies each channel of plain's colour: 200*128/255 ≈ 100, 100*255/255 = 100 and
    // 50*0 = 0.
    expectColorNear(pixelAt(105, 105), Color3B(100, 100, 0));
}

TEST_F(SpriteTest, Dump_NamesTheFrameShown) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("trim-alias");
    // The sprite is created through the name trim-alias, yet the dump shows "trim"; an empty
    // sprite dumps an empty frame name.
    EXPECT_NE(sprite->getDumpLine().find(" frame=\"trim\""), std::string::npos);
    EXPECT_NE(Sprite::create()->getDumpLine().find(" frame=\"\""), std::string::npos);
}

TEST_F(SpriteTest, Draw_FlippedXMirrorsATextureRect) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    // Texels 0..7 of the top row: plain (4), trim (2), clear (2).
    Sprite* sprite = Sprite::create(kSheets + "sheet.picture", Rect(0, 0, 8, 2));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(10);
    sprite->setPosition(100, 100);
    // With anchor (0,0) and scale 10 the rect spans x 100..179. Flipped, the clear texels land at
    // 100..119, trim's blue at 120..139 and plain's colour at 140..179.
    sprite->setFlippedX(true);
    scene->addChild(sprite);
    frames(1);
    expectColorNear(pixelAt(110, 110), Color3B(0, 0, 0));
    expectColorNear(pixelAt(130, 110), Color3B(40, 80, 160));
    expectColorNear(pixelAt(170, 110), Color3B(200, 100, 50));
}
