/*
 * Tests the inventory scene: nine slots on a 109-point grid, items filling slots in the order
 * added, the note and key views, stacked views and their back items, slot edges, popping back to
 * the same room, double clicks within one frame, and the clock. addToBag builds a BagItem and
 * moves it into BagItem::addToBag. openBag shows the inventory alone, while openBagOverRoom shows
 * a room and pushes the inventory with a click. countdownOf reads a layer's countdown label, so
 * the room's and the bag's clocks can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/MainScene.h"
#include "scenes/mybagScene.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// Matches the opaque black backing (tag 600) of an open item view, so counting matches counts the
// views that are open.
const char* const kItemView = "re:    LayerColor tag=600 .* opacity=255 .*color=\\(0,0,0\\)";

void addToBag(int32_t id, const char* picture) {
    auto item = std::make_unique<BagItem>();
    item->imageName = picture;
    item->itemId = id;
    // The unique_ptr is moved in, so the bag owns the item from here on.
    BagItem::addToBag(std::move(item));
}

void addNote() {
    addToBag(kNoteItemId, "Item-Text1.png");
}

void addKey() {
    addToBag(kKeyItemId, "Item-key1.png");
}

class Inventory : public ScreenTest {
protected:
    // Shows the inventory alone, as it stands once pushed.
    void openBag() { enter(mybagScene::create(), "mybagScene"); }

    // A room with its help panel already seen, and the inventory pushed over it.
    MainScene* openBagOverRoom() {
        GameState::helpPending = false;
        MainScene* room = MainScene::create();
        session.show(room);
        session.run("frames 2");
        const std::string trace = session.run(clickOn(MainScene::kInventoryItemTag) + "\nframes 1");
        EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene push mybagScene")})) << trace;
        return room;
    }

    static std::string countdownOf(Node* layer) {
        auto* label = dynamic_cast<Label*>(layer->getChildByTag(BaseScene::kCountdownLabelTag));
        // A placeholder instead of null, so a missing label fails a comparison readably.
        return label ? label->getString() : "<no label>";
    }
};

TEST_F(Inventory, ShowsTheNineSlotsUnderTheVeilAndEmptyOnesDoNothing) {
    openBag();
    const std::string dump = session.run("dump");
    const char* const kSlots[] = {
        R"(re:      Sprite tag=0 .* pos=\(-109,109\) .*frame="Item-empty.png")",
        R"(re:      Sprite tag=0 .* pos=\(0,109\) .*frame="Item-empty.png")",
        R"(re:      Sprite tag=0 .* pos=\(109,109\) .*frame="Item-empty.png")",
        R"(re:      Sprite tag=0 .* pos=\(-109,0\) .*frame="Item-empty.png")",
        R"(re:      Sprite tag=0 .* pos=\(0,0\) .*frame="Item-empty.png")",
        R"(re:      Sprite tag=0 .* pos=\(109,0\) .*frame="Item-empty.png")",
        R"(re:      Sprite tag=0 .* pos=\(-109,-109\) .*frame="Item-empty.png")",
        R"(re:      Sprite tag=0 .* pos=\(0,-109\) .*frame="Item-empty.png")",
        R"(re:      Sprite tag=0 .* pos=\(109,-109\) .*frame="Item-empty.png")",
    };
    // Expected order: backdrop (tag 100) at the centre, nine slots row by row from top-left
    // (-109,109) to bottom-right, the veil at opacity 100, the back item, then the countdown label
    // (tag 800, z 1000).
    std::vector<std::string> expected = {R"(re:    Sprite tag=100 .* pos=\(240,320\) .*)"};
    expected.insert(expected.end(), std::begin(kSlots), std::end(kSlots));
    expected.push_back(R"(re:    LayerColor tag=-1 .* opacity=100 .*color=\(0,0,0\))");
    expected.push_back(
        R"(re:      MenuItemFont tag=15 .* pos=\(240,[0-9.]+\) .* box=\([0-9.]+,0,.*text="返回".*)");
    expected.push_back(R"(re:    Label tag=800 z=1000 .*)");
    EXPECT_TRUE(traceHasInOrder(dump, expected)) << dump;

    // The first, the middle and the last slot.
    const std::vector<Node*>& slots = shownNode(mybagScene::kItemGridTag)->getChildren();
    ASSERT_EQ(slots.size(), 9u);
    // Clicks the first, middle and last empty slots, then right-clicks the last; none may open a
    // view or trace a scene or audio line.
    const std::string clicks =
        session.run(clickOn(slots[0]) + "\n" + clickOn(slots[4]) + "\n" + clickOn(slots[8]) + "\n" +
                    clickOn(slots[8], "right") + "\ndump");
    EXPECT_EQ(countTraceLines(clicks, kItemView), 0);
    EXPECT_EQ(countTraceLines(clicks, "re:.* (scene|audio) .*"), 0);
}

TEST_F(Inventory, ItemsFillTheGridInTheOrderFound) {
    const struct {
        const char* what;
        void (*first)();
        void (*second)();
        const char* slot0;
        const char* slot1;
    } kCases[] = {
        {"note first", addNote, addKey, "tag=501 .*frame=\"Item-Text1.png\"",
         "tag=502 .*frame=\"Item-key1.png\""},
        {"key first", addKey, addNote, "tag=502 .*frame=\"Item-key1.png\"",
         "tag=501 .*frame=\"Item-Text1.png\""},
    };
    for (const auto& c : kCases) {
        // The bag lives in GameState, so it is reset between cases; otherwise the first case's
        // items would still fill slots 0 and 1.
        resetGameState();
        c.first();
        c.second();
        openBag();
        const std::string dump = session.run("dump");
        EXPECT_TRUE(traceHasInOrder(
            dump, {std::string(R"(re:      Sprite )") + c.slot0 + ".*",
                   std::string(R"(re:      Sprite )") + c.slot1 + ".*",
                   R"(re:      Sprite tag=0 .* pos=\(109,109\) .*frame="Item-empty.png")"}))
            << c.what << "\n"
            << dump;
    }
}

TEST_F(Inventory, NoteAndKeyViews) {
    addNote();
    addKey();
    openBag();
    const std::string note = session.run(clickOn(kNoteItemId) + "\ndump");
    EXPECT_TRUE(traceHasInOrder(
        note,
        {kItemView, R"(re:      Sprite .* pos=\(240,320\) .*frame="Item-TextBg.png")",
         R"(re:      Label .* pos=\(240,320\) anchor=\(0.5,0.5\) size=\(432,576\) .*text="我到这里之后，.*被下药了。\\n如果真的有人看到这个字条，兄弟千万不要像我一样放弃生命。" font="楷体" fontsize=37 color=\(0,0,0\))",
         R"(re:        MenuItemFont tag=599 .* pos=\(240,[0-9.]+\) .* box=\([0-9.]+,0,.*text="返回".*)",
         R"(re:    Label tag=800 z=1000 .*)"}))
        << note;

    // Closes the note view before opening the key, so the key trace must show exactly one view.
    session.run(clickOn(mybagScene::kItemViewBackTag));
    const std::string key = session.run(clickOn(kKeyItemId) + "\ndump");
    EXPECT_TRUE(traceHasInOrder(
        key,
        {kItemView, R"(re:      Sprite .* pos=\(240,320\) .*frame="Item-ItemBg.png")",
         R"(re:      Sprite .* pos=\(240,448\) .*frame="Item-Key-big.png")",
         R"(re:      Label .* pos=\(240,120\) anchor=\(0.5,0.5\) size=\(336,200\) .*text="一把不知道用途的钥匙" font="楷体" fontsize=30 color=\(255,255,255\))",
         R"(re:        MenuItemFont tag=599 .*)", R"(re:    Label tag=800 z=1000 .*)"}))
        << key;
    EXPECT_EQ(countTraceLines(key, kItemView), 1);
}

TEST_F(Inventory, ViewsStackAndEachBackClosesOneBeforeTheBagCloses) {
    addKey();
    openBag();
    // The view does not cover the slot from the mouse: any button opens one more.
    const std::string stacked =
        session.run(clickOn(kKeyItemId) + "\n" + clickOn(kKeyItemId, "right") + "\ndump");
    // Two views are open, one from each button.
    EXPECT_EQ(countTraceLines(stacked, kItemView), 2);

    const std::string viewBack = clickOn(mybagScene::kItemViewBackTag);
    EXPECT_EQ(countTraceLines(session.run(viewBack + "\ndump"), kItemView), 1);
    // The same back tag is clicked a second time: the first click closed the top view, and this
    // closes the last one; no scene line shows that the bag itself stays.
    const std::string closed = session.run(viewBack + "\nframes 1\ndump");
    EXPECT_EQ(countTraceLines(closed, kItemView), 0);
    EXPECT_EQ(countTraceLines(closed, "re:.* scene .*"), 0);
}

TEST_F(Inventory, SlotEdgesCount) {
    addKey();
    openBag();
    // Slot 0 covers x 81..181, y 379..479 on screen, edges included.
    const struct {
        const char* click;
        int views;
    } kCases[] = {
        {"click 81 379", 1},
        {"click 181 479", 1},
        {"click 80 429", 0},
        {"click 131 480", 0},
    };
    for (const auto& c : kCases) {
        const std::string trace = session.run(std::string(c.click) + "\ndump");
        EXPECT_EQ(countTraceLines(trace, kItemView), c.views) << c.click;
        if (c.views > 0) {
            // Closes the view after each hit, so the next case starts with none open.
            session.run(clickOn(mybagScene::kItemViewBackTag));
        }
    }
}

TEST_F(Inventory, PoppingReturnsToTheSameRoomHelpPanelAndAll) {
    // The help panel is pending, so it shows as LayerColor tag 1001; after the push and pop, it
    // must still be there.
    GameState::helpPending = true;
    MainScene* room = MainScene::create();
    session.show(room);
    session.run("wait 0.5");
    std::string trace = session.run(clickOn(MainScene::kInventoryItemTag) + "\nwait 0.5");
    trace += session.run(clickOn(mybagScene::kBagBackItemTag) + "\nwait 0.5\ndump");
    EXPECT_TRUE(
        traceHasInOrder(trace, {anyTime("scene push mybagScene"), anyTime("scene pop MainScene"),
                                "stack: MainScene", "re:    LayerColor tag=1001 .*"}))
        << trace;
    // The running layer must be the very room object shown before the push, not a new one.
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getChildren().front(), room);
}

TEST_F(Inventory, DoubleClicksWithinOneFrameOpenAndCloseItOnce) {
    // At the paused director's four frames a second, a double click lands within one frame.
    GameState::helpPending = false;
    MainScene* room = MainScene::create();
    session.show(room);
    session.run("frames 2");
    const std::string item = middleOf(MainScene::kInventoryItemTag);
    const std::string opened = session.run("down " + item + "\nup " + item + "\ndown " + item +
                                           "\nup " + item + "\nframes 2");
    EXPECT_EQ(countTraceLines(opened, anyTime("scene push mybagScene")), 1) << opened;
    // A stack of two is the room and one bag; a second push would make three.
    EXPECT_EQ(Director::getInstance()->getSceneStack().size(), 2u);

    const std::string back = middleOf(mybagScene::kBagBackItemTag);
    const std::string closed = session.run("down " + back + "\nup " + back + "\ndown " + back +
                                           "\nup " + back + "\nframes 2");
    EXPECT_EQ(countTraceLines(closed, anyTime("director end")), 0) << closed;
    // The double click on back pops once, back to the room alone, and does not end the director.
    EXPECT_EQ(Director::getInstance()->getSceneStack().size(), 1u);
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getChildren().front(), room);
}

TEST_F(Inventory, TheClockRunsInTheBagAndStandsStillInTheCoveredRoom) {
    MainScene* room = openBagOverRoom();
    const std::string roomShows = countdownOf(room);
    const float pushedAt = GameState::timeLeft;

    session.run("wait 2");
    // Two seconds in the bag take two seconds off the clock, within 0.11 s.
    EXPECT_NEAR(pushedAt - GameState::timeLeft, 2, 0.11);
    EXPECT_EQ(countdownOf(room), roomShows);
    auto* bag = Director::getInstance()->getRunningScene()->getChildren().front();
    // The bag's own label shows the running clock, formatted by formatNumber.
    EXPECT_EQ(countdownOf(bag), "倒计时 : " + formatNumber(GameState::timeLeft));

    session.run(clickOn(mybagScene::kBagBackItemTag) + "\nwait 0.3");
    // After the pop, the room's label starts changing again within 0.3 s.
    EXPECT_NE(countdownOf(room), roomShows);
}

TEST_F(Inventory, TimeRunningOutInTheBagEndsTheGame) {
    openBagOverRoom();
    // With 0.05 s left, a 0.3 s wait runs the clock out while the bag is showing, and the game
    // still switches to GameOverScene.
    GameState::timeLeft = 0.05f;
    EXPECT_TRUE(traceHasInOrder(session.run("wait 0.3"), {anyTime("scene replace GameOverScene")}));
}

}  // namespace
