/*
 * Drives menus through mouse moves and button events on the view and checks which item callbacks
 * ran and the menu's tracking state. A press must start on an item, and the callback goes to the
 * live item under the release. Hidden, disabled or covered items, hidden ancestors and a menu that
 * leaves the scene take nothing. Later tests cover the z order Menu::create assigns. They also
 * cover MenuItemFont's default font, its zoom while pressed, empty text, the grey disabled colour
 * and the dump line.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "LogCapture.h"

USING_NS_CC;

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    // Font name and size are static defaults shared by every later MenuItemFont. One test changes
    // the size to 24, so they are reset to the 32 and Marker Felt that other tests expect.
    void TearDown() override {
        MenuItemFont::setFontSize(32);
        MenuItemFont::setFontName("Marker Felt");
        EngineTest::TearDown();
    }

    // An 80 x 40 item centred at (x, y) inside the menu, which sits at (240, 320).
    MenuItem* item(const std::string& name, float x, float y) {
        MenuItem* made = MenuItem::create([this, name](Ref*) { activated.push_back(name); });
        made->setContentSize(Size(80, 40));
        made->setPosition(x, y);
        return made;
    }
    void press(float x, float y) {
        view->handleMouseMove(x, 640 - y);
        view->handleMouseButton(0, true);
    }
    void moveTo(float x, float y) { view->handleMouseMove(x, 640 - y); }
    void release(float x, float y) {
        view->handleMouseMove(x, 640 - y);
        view->handleMouseButton(0, false);
    }

    Scene* scene = nullptr;
    std::vector<std::string> activated;
};

// One mouse gesture: press at one point, move through the listed points with the button held, then
// release at another. The last field holds the names expected in activated afterwards.
struct Gesture {
    const char* name;
    Vec2 press;
    std::vector<Vec2> moves;
    Vec2 release;
    std::vector<std::string> activated;
};

TEST_F(MenuTest, PressMoveRelease_ActivatesTheItemUnderTheRelease) {
    // A centred at (140, 320), B at (340, 320), both 80 x 40.
    const Vec2 onA(140, 320), onB(340, 320), off(240, 500);
    // A spans x 100 to 180 and y 300 to 340. The press at (100, 300) and the release at (180, 340)
    // are its exact corners, so edges count, while x 99.5 lies half a unit outside. Only the item
    // under the release fires, and only if the press began on an item.
    const Gesture gestures[] = {
        {"press A, release on A", onA, {}, onA, {"A"}},
        {"press A, move off, release off", onA, {off}, off, {}},
        {"press A, move to B, release on B", onA, {onB}, onB, {"B"}},
        {"press A, off and back, release on A", onA, {off, onA}, onA, {"A"}},
        {"press nowhere, move onto A, release there", off, {onA}, onA, {}},
        {"press the corner of A (edges count)", Vec2(100, 300), {}, Vec2(180, 340), {"A"}},
        {"press just outside A", Vec2(99.5f, 320), {}, onA, {}},
    };
    Menu* menu = Menu::create(item("A", -100, 0), item("B", 100, 0), nullptr);
    scene->addChild(menu);
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        activated.clear();
        press(g.press.x, g.press.y);
        for (const Vec2& p : g.moves) {
            moveTo(p.x, p.y);
        }
        release(g.release.x, g.release.y);
        EXPECT_EQ(activated, g.activated);
        // Every gesture, whether or not it fired, must leave the menu waiting for the next press.
        EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    }
}

TEST_F(MenuTest, SecondPressBeforeTheRelease_IsIgnoredAndTheMenuKeepsWorking) {
    // A release lost to a focus change leaves the button down when the next press comes.
    Menu* menu = Menu::create(item("A", -100, 0), item("B", 100, 0), nullptr);
    scene->addChild(menu);
    press(140, 320);
    // The second press lands on B while A is tracked, yet tracking continues and the later release
    // on A fires only A.
    press(340, 320);
    EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
    release(140, 320);
    EXPECT_EQ(activated, std::vector<std::string>{"A"});
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    press(340, 320);
    release(340, 320);
    EXPECT_EQ(activated, (std::vector<std::string>{"A", "B"}));
}

TEST_F(MenuTest, HiddenOrDisabledItems_NeverReact) {
    MenuItem* below = item("below", 0, 0);
    MenuItem* hidden = item("hidden", 0, 0);
    MenuItem* disabled = item("disabled", 0, 0);
    // All three are stacked at the menu centre with z 0, 1 and 2 in argument order, so disabled
    // and then hidden lie above below.
    Menu* menu = Menu::create(below, hidden, disabled, nullptr);
    scene->addChild(menu);
    hidden->setVisible(false);
    disabled->setEnabled(false);
    press(240, 320);
    release(240, 320);
    EXPECT_EQ(activated, std::vector<std::string>{"below"});

    below->setVisible(false);
    activated.clear();
    press(240, 320);
    release(240, 320);
    EXPECT_TRUE(activated.empty());
    // Calling activate directly on a disabled item still runs no callback.
    disabled->activate();
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, InvisibleMenuOrAncestor_RefusesTheTouch) {
    Layer* holder = Layer::create();
    scene->addChild(holder);
    Menu* menu = Menu::create(item("A", 0, 0), nullptr);
    holder->addChild(menu);
    holder->setVisible(false);
    press(240, 320);
    release(240, 320);
    holder->setVisible(true);
    // Visible again but disabled, the menu refuses the press as well.
    menu->setEnabled(false);
    press(240, 320);
    release(240, 320);
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, Create_GivesZInArgumentOrderSoALateItemSortsBelow) {
    MenuItem* bed = item("bed", 0, 0);
    MenuItem* window = item("window", 0, 100);
    MenuItem* door = item("door", 0, 200);
    Menu* menu = Menu::create(door, bed, window, nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(240, 320));
    EXPECT_EQ(door->getLocalZOrder(), 0);
    EXPECT_EQ(bed->getLocalZOrder(), 1);
    EXPECT_EQ(window->getLocalZOrder(), 2);
    scene->addChild(menu);

    MenuItem* keyOverBed = item("key", 0, 10);
    MenuItem* keyOverDoor = item("door key", 0, 190);
    menu->addChild(keyOverBed);
    menu->addChild(keyOverDoor);
    frames(1);
    // At local y 5, bed (y −20 to 20) and key (y −10 to 30) overlap, and the higher z wins. At
    // local y 195, door (180 to 220) and door key (170 to 210) share z 0, so order of arrival
    // decides.
    press(240, 325);  // bed and key overlap here: the bed (z 1) is on top
    release(240, 325);
    press(240, 515);  // door and door key (both z 0): the later arrival is on top
    release(240, 515);
    EXPECT_EQ(activated, (std::vector<std::string>{"bed", "door key"}));
    // Window, with the highest z of 2, is drawn last.
    EXPECT_EQ(menu->getChildrenInDrawOrder().back(), window);
}

TEST_F(MenuTest, Activation_MayRemoveTheMenu) {
    Menu* menu = nullptr;
    // The callback removes the whole menu while that menu is handling the release, and the scene
    // must end up empty. quit is captured by reference and assigned before any press, so the
    // sender comparison sees the created item.
    MenuItem* quit = MenuItem::create([&](Ref* sender) {
        activated.push_back(sender == quit ? "quit" : "?");
        menu->removeFromParent();
    });
    quit->setContentSize(Size(80, 40));
    menu = Menu::create(quit, nullptr);
    scene->addChild(menu);
    press(240, 320);
    release(240, 320);
    EXPECT_EQ(activated, std::vector<std::string>{"quit"});
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(MenuTest, MenuLeavingTheSceneWhilePressed_UnselectsAndActivatesNothing) {
    MenuItem* a = item("A", 0, 0);
    Menu* menu = Menu::create(a, nullptr);
    // The retain keeps the menu alive after removeFromParent so its state can still be read. The
    // release at the end balances it.
    menu->retain();
    scene->addChild(menu);
    press(240, 320);
    EXPECT_TRUE(a->isSelected());
    menu->removeFromParent();
    // Leaving the scene mid-press unselects the item and drops tracking, so the later release
    // fires nothing.
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
    release(240, 320);
    EXPECT_TRUE(activated.empty());
    menu->release();
}

TEST_F(MenuTest, MenuItemFont_ZoomsWhilePressedAndSnapsBackOnActivation) {
    MenuItemFont* start =
        MenuItemFont::create("开始", [this](Ref*) { activated.push_back("start"); });
    // Selection zooms the item to 1.2 times its scale, so 3.0 × 1.2 = 3.6, and moving off zooms it
    // back to 3.0.
    start->setScale(3.0f);
    scene->addChild(Menu::create(start, nullptr));
    press(240, 320);
    EXPECT_TRUE(start->isSelected());
    frames(6);  // the 0.1 s zoom has run its course
    EXPECT_FLOAT_EQ(start->getScale(), 3.6f);
    moveTo(10, 10);
    frames(6);
    EXPECT_FLOAT_EQ(start->getScale(), 3.0f);
    moveTo(240, 320);
    frames(2);
    // The release comes two frames into the renewed zoom, yet the scale is exactly 3.0 afterwards
    // and no action is left running.
    release(240, 320);
    EXPECT_EQ(start->getScale(), 3.0f);
    EXPECT_EQ(start->getNumberOfRunningActions(), 0);
    EXPECT_EQ(activated, std::vector<std::string>{"start"});
}

TEST_F(MenuTest, MenuItemFont_TakesTheDefaultsInForceAtCreation) {
    MenuItemFont* before = MenuItemFont::create("继续游戏");
    // Changing the default affects only items created afterwards, so before keeps size 32.
    MenuItemFont::setFontSize(24);
    MenuItemFont* after = MenuItemFont::create("继续游戏");
    auto* beforeLabel = static_cast<Label*>(before->getLabel());
    auto* afterLabel = static_cast<Label*>(after->getLabel());
    EXPECT_EQ(beforeLabel->getSystemFontName(), "Marker Felt");
    EXPECT_EQ(beforeLabel->getSystemFontSize(), 32);
    EXPECT_EQ(afterLabel->getSystemFontSize(), 24);
    // The item takes its label's size, so the 24-point text gives a shorter item than the 32-point
    // one.
    EXPECT_EQ(after->getContentSize(), afterLabel->getContentSize());
    EXPECT_LT(after->getContentSize().height, before->getContentSize().height);
    EXPECT_EQ(afterLabel->getAnchorPoint(), Vec2::ZERO);
}

TEST_F(MenuTest, MenuItemFont_EmptyTextGivesNoItemAndOneLogLine) {
    LogCapture log;
    EXPECT_EQ(MenuItemFont::create(""), nullptr);
    EXPECT_EQ(MenuItemFont::create("", [](Ref*) {}), nullptr);
    // Both overloads return null for empty text, and across the two calls exactly one matching
    // line is logged.
    EXPECT_EQ(log.countContaining("MenuItemFont: an empty text gives no item"), 1u);
}

TEST_F(MenuTest, MenuItemLabel_GreysWhileDisabledAndRestoresItsColour) {
    MenuItemFont* help = MenuItemFont::create("帮助");
    help->setColor(Color3B(150, 20, 20));
    help->setEnabled(false);
    // While disabled, both the item and its label show grey (126, 126, 126). Re-enabling brings
    // back the colour set before.
    EXPECT_EQ(help->getColor(), Color3B(126, 126, 126));
    EXPECT_EQ(help->getLabel()->getDisplayedColor(), Color3B(126, 126, 126));
    help->setEnabled(true);
    EXPECT_EQ(help->getColor(), Color3B(150, 20, 20));
}

TEST_F(MenuTest, Dump_TextItemShowsItsLabelAndColour) {
    MenuItemFont* start = MenuItemFont::create("开始");
    start->setColor(Color3B(255, 0, 0));
    const std::string line = start->getDumpLine();
    // rfind at position 0 can match only at the start, so this checks that the line begins with
    // the class name.
    EXPECT_EQ(line.rfind("MenuItemFont ", 0), 0u) << line;
    EXPECT_NE(line.find(" text=\"开始\" font=\"Marker Felt\" fontsize=32 color=(255,0,0)"),
              std::string::npos)
        << line;
}
