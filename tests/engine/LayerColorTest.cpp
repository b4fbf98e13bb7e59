/*
 * Renders coloured layers into the test view and checks single pixels. One test blends a
 * half-transparent box over an opaque backdrop, and the other has two full-screen layers whose
 * draw order follows z, not the order they were added.
 */
#include "EngineTest.h"
#include "FramePixels.h"

USING_NS_CC;

class LayerColorTest : public EngineTest {
protected:
    Color4B pixelAt(int x, int y) { return framePixelAt(view, x, y); }
};

TEST_F(LayerColorTest, Draw_FillsItsRectangleBlendedByOpacity) {
    Scene* scene = runScene();
    auto* back = LayerColor::create(Color4B(0, 0, 255, 255));
    auto* box = LayerColor::create(Color4B(255, 0, 0, 128), 100, 50);
    box->setPosition(20, 30);
    scene->addChild(back);
    scene->addChild(box);
    frames(1);
    // Red at alpha 128 over blue gives 255 × 128 / 255 ≈ 128 red and 255 × 127 / 255 ≈ 127 blue.
    expectColorNear(pixelAt(25, 35), Color3B(128, 0, 127));
    expectColorNear(pixelAt(200, 200), Color3B(0, 0, 255));
    expectColorNear(pixelAt(25, 85), Color3B(0, 0, 255));
}

TEST_F(LayerColorTest, Draw_FollowsZOrderAndSkipsInvisibleSubtrees) {
    Scene* scene = runScene();
    auto* front = LayerColor::create(Color4B(0, 255, 0, 255));
    auto* back = LayerColor::create(Color4B(255, 0, 0, 255));
    scene->addChild(front, 1);
    scene->addChild(back, 0);
    frames(1);
    expectColorNear(pixelAt(240, 320), Color3B(0, 255, 0));
    front->setVisible(false);
    frames(1);
    expectColorNear(pixelAt(240, 320), Color3B(255, 0, 0));
}
