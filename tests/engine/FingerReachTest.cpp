#include <string>
#include <vector>

#include "EngineTest.h"
#include "SolidPictures.h"
#include "base/FingerReach.h"
#include "extensions/cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

struct ReachCase {
    const char* name;
    Vec2 point;
    Vec2 expected;
};

TEST(FingerReach, PointGoesJustInsideTheNearestAreaWithinReach) {
    // A: 40 x 20 at (100, 100); B: 40 x 20 right above it with no gap; C: 2 x 2 far away.
    const std::vector<Rect> areas = {Rect(100, 100, 40, 20), Rect(100, 120, 40, 20),
                                     Rect(300, 300, 2, 2)};
    const ReachCase cases[] = {
        {"on A stays", Vec2(110, 105), Vec2(110, 105)},
        {"on the shared edge stays", Vec2(110, 120), Vec2(110, 120)},
        {"left of A, inside its span", Vec2(90, 105), Vec2(104, 105)},
        {"below A", Vec2(130, 86), Vec2(130, 104)},
        {"above B", Vec2(130, 150), Vec2(130, 136)},
        {"right at the reach", Vec2(156, 110), Vec2(136, 110)},
        {"just past the reach", Vec2(156.5f, 110), Vec2(156.5f, 110)},
        {"diagonal past the reach", Vec2(88, 88), Vec2(88, 88)},
        {"diagonal within it", Vec2(90, 90), Vec2(104, 104)},
        {"beside B, not A", Vec2(150, 135), Vec2(136, 135)},
        {"a tiny area is met at its middle", Vec2(295, 301), Vec2(301, 301)},
        {"nothing near", Vec2(400, 500), Vec2(400, 500)},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 got = fingerPoint(areas, c.point);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

TEST(FingerReach, PointOnAnyAreaStaysEvenWhenAnEarlierOneIsNear) {
    // The later area holds the point; the earlier one is only 2 points away.
    const std::vector<Rect> areas = {Rect(0, 0, 10, 10), Rect(12, 0, 10, 10)};
    EXPECT_EQ(fingerPoint(areas, Vec2(14, 5)), Vec2(14, 5));
}

TEST(FingerReach, EqualDistancesGoToTheAreaListedFirst) {
    const std::vector<Rect> areas = {Rect(0, 0, 10, 10), Rect(20, 0, 10, 10)};
    EXPECT_EQ(fingerPoint(areas, Vec2(15, 5)), Vec2(6, 5));
}

// Items and controls as the screens build them, pressed by a finger and by the mouse.
class FingerPressTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    void TearDown() override {
        activated.clear();
        EngineTest::TearDown();
    }

    // A w x h item centred at the view point, in a menu of its own at the view's centre.
    void addItem(const std::string& name, float x, float y, float w = 40, float h = 24) {
        MenuItem* item = MenuItem::create([this, name](Ref*) { activated.push_back(name); });
        item->setContentSize(Size(w, h));
        item->setPosition(x - 240, y - 320);
        scene->addChild(Menu::create(item, nullptr));
    }
    void press(const Vec2& at, GLView::Pointer pointer) {
        view->handleMouseMove(at.x, 640 - at.y, pointer);
        view->handleMouseButton(0, true, pointer);
        frames(1);
        view->handleMouseMove(at.x, 640 - at.y, pointer);
        view->handleMouseButton(0, false, pointer);
        frames(1);
    }

    Scene* scene = nullptr;
    std::vector<std::string> activated;
};

struct PressCase {
    const char* name;
    Vec2 at;
    std::vector<std::string> byFinger;
    std::vector<std::string> byMouse;
};

TEST_F(FingerPressTest, FingerPressCountsForTheNearestItemWithinReachMouseOnlyForTheItemUnderIt) {
    // The room's corner: two items stacked with no gap; a third apart.
    addItem("menu", 100, 500);
    addItem("bag", 100, 476);
    addItem("exit", 300, 100);
    const PressCase cases[] = {
        {"on menu", Vec2(100, 500), {"menu"}, {"menu"}},
        {"above menu", Vec2(100, 520), {"menu"}, {}},
        {"left of bag", Vec2(70, 476), {"bag"}, {}},
        {"below bag", Vec2(100, 455), {"bag"}, {}},
        {"right of exit", Vec2(330, 100), {"exit"}, {}},
        {"out of reach of all", Vec2(100, 420), {}, {}},
        {"far from all", Vec2(240, 320), {}, {}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        activated.clear();
        press(c.at, GLView::Pointer::Finger);
        EXPECT_EQ(activated, c.byFinger);
        activated.clear();
        press(c.at, GLView::Pointer::Mouse);
        EXPECT_EQ(activated, c.byMouse);
    }
}

TEST_F(FingerPressTest, HiddenOrDisabledItemsDrawNoFinger) {
    addItem("shown", 100, 500);
    addItem("hidden", 160, 500);
    addItem("disabled", 100, 440);
    scene->getChildren()[1]->setVisible(false);
    static_cast<MenuItem*>(scene->getChildren()[2]->getChildren()[0])->setEnabled(false);
    // Beside each of the others, and out of the shown item's reach.
    press(Vec2(190, 500), GLView::Pointer::Finger);
    press(Vec2(100, 420), GLView::Pointer::Finger);
    EXPECT_TRUE(activated.empty());
}

TEST_F(FingerPressTest, FingerBesideASliderSetsItsValueWhereItPoints) {
    // Track 200 x 20 from x 140 to 340 at y 320; the thumb 20 x 30.
    ControlSlider* slider = ControlSlider::create(solidSprite(200, 20, Color3B(0, 0, 255)),
                                                  solidSprite(200, 20, Color3B(0, 255, 0)),
                                                  solidSprite(20, 30, Color3B(255, 255, 255)));
    slider->setPosition(240, 320);
    slider->setMinimumValue(0);
    slider->setMaximumValue(100);
    slider->setValue(0);
    scene->addChild(slider);
    // 10 points above the slider's top edge (y 335), at a quarter of the track.
    press(Vec2(190, 345), GLView::Pointer::Mouse);
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    press(Vec2(190, 345), GLView::Pointer::Finger);
    EXPECT_FLOAT_EQ(slider->getValue(), 25);
}

TEST_F(FingerPressTest, AnAreaOnlyTheMouseHearsKeepsTheFingerFromAnItemBesideIt) {
    // A hot spot: a mouse listener that answers for a picture beside the item.
    addItem("item", 100, 500);
    std::vector<Vec2> releases;
    auto* listener = EventListenerMouse::create();
    listener->onMouseUp = [&releases](Event* event) {
        auto* mouse = static_cast<EventMouse*>(event);
        releases.emplace_back(mouse->getCursorX(), 640 + mouse->getCursorY());
    };
    listener->pressAreas = [](std::vector<Rect>& areas) {
        areas.push_back(Rect(130, 400, 200, 200));
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // On the picture, 10 points from the item: the picture's, where it was pressed.
    press(Vec2(130, 500), GLView::Pointer::Finger);
    EXPECT_TRUE(activated.empty());
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0], Vec2(130, 500));
    // Left of the item: the item's, the release drawn in with it.
    releases.clear();
    press(Vec2(70, 500), GLView::Pointer::Finger);
    EXPECT_EQ(activated, std::vector<std::string>{"item"});
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0], Vec2(84, 500));
}
