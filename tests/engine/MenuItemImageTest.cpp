/*
 * Checks image menu items through the view's mouse input and the item's dump line. An empty item
 * has no size and takes no press, and the normal frame sets the size. The selected frame shows
 * only while the button is held. A disabled item falls back to the normal frame until a disabled
 * frame is set. press sends window coordinates, with y measured down from the top of the 640-high
 * view.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "FramePixels.h"
#include "SolidPictures.h"

USING_NS_CC;

class MenuItemImageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    void press(float x, float y) {
        view->handleMouseMove(x, 640 - y);
        view->handleMouseButton(0, true);
    }
    void release() { view->handleMouseButton(0, false); }
    static std::string frameField(Node* item) {
        const std::string line = item->getDumpLine();
        const size_t at = line.find(" frame=");
        return at == std::string::npos ? "<none>" : line.substr(at + 7);
    }

    Scene* scene = nullptr;
    std::vector<std::string> activated;
};

TEST_F(MenuItemImageTest, CreateEmpty_IsZeroSizedAndNeverHit) {
    MenuItemImage* item = MenuItemImage::create();
    item->setCallback([this](Ref*) { activated.push_back("empty"); });
    scene->addChild(Menu::create(item, nullptr));
    EXPECT_EQ(item->getContentSize(), Size::ZERO);
    EXPECT_EQ(frameField(item), "\"\"");
    press(241, 320);
    release();
    // Clearing the normal frame keeps the size at zero, so the second press also misses.
    item->setNormalSpriteFrame(nullptr);
    EXPECT_EQ(item->getContentSize(), Size::ZERO);
    press(240, 321);
    release();
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuItemImageTest, Frames_SizeFromNormalAndPressedLookWhileHeld) {
    MenuItemImage* close = MenuItemImage::create();
    close->setNormalSpriteFrame(solidFrame(40, 30, Color3B(255, 0, 0), "CloseNormal.png"));
    close->setSelectedSpriteFrame(solidFrame(20, 20, Color3B(0, 255, 0), "CloseSelected.png"));
    close->setCallback([this](Ref*) { activated.push_back("close"); });
    EXPECT_EQ(close->getContentSize(), Size(40, 30));
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    scene->addChild(Menu::create(close, nullptr));

    EXPECT_EQ(frameField(close), "\"CloseNormal.png\"");
    // Centred on the menu at (240, 320), the 40 × 30 item spans x 220 to 260 and y 305 to 335.
    press(255, 330);  // the item's top-right corner region
    EXPECT_EQ(frameField(close), "\"CloseSelected.png\"");
    frames(1);
    // The pressed image sits at the item's bottom-left corner.
    expectColorNear(framePixelAt(view, 225, 310), Color3B(0, 255, 0));
    // The 20 × 20 pressed image covers only x 220 to 240 and y 305 to 325, so this point shows the
    // black layer behind it.
    expectColorNear(framePixelAt(view, 255, 330), Color3B(0, 0, 0));
    release();
    EXPECT_EQ(frameField(close), "\"CloseNormal.png\"");
    frames(1);
    // After the release the 40 × 30 normal image covers the whole item again.
    expectColorNear(framePixelAt(view, 255, 330), Color3B(255, 0, 0));
    EXPECT_EQ(activated, std::vector<std::string>{"close"});
}

TEST_F(MenuItemImageTest, Disabled_ShowsTheDisabledImageOrElseTheNormal) {
    MenuItemImage* item = MenuItemImage::create();
    item->setNormalSpriteFrame(solidFrame(10, 10, Color3B(255, 0, 0), "on.png"));
    item->setEnabled(false);
    EXPECT_EQ(frameField(item), "\"on.png\"");
    item->setDisabledSpriteFrame(solidFrame(10, 10, Color3B(90, 90, 90), "off.png"));
    EXPECT_EQ(frameField(item), "\"off.png\"");
    item->setEnabled(true);
    EXPECT_EQ(frameField(item), "\"on.png\"");
}
