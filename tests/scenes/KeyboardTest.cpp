// Keyboard play on the screens: Tab and the arrows move a focus in reading order, Enter and
// Space press it, Escape takes the screen's way back, the arrows move a focused slider, Tab
// leaves the name field, and the pillow has a key of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreenTest.h"
#include "SimpleAudioEngine.h"
#include "cocos2d.h"
#include "extensions/cocos-ext.h"
#include "scenes/BedScene.h"
#include "scenes/LockScene.h"
#include "scenes/MainScene.h"
#include "scenes/MenuScene.h"
#include "scenes/QuestionScene.h"
#include "scenes/Screen.h"
#include "scenes/StartScene.h"
#include "scenes/WindowScene.h"
#include "scenes/mybagScene.h"
#include "state/BagItem.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;
using extension::EditBox;

namespace {

const char* const kFrameLine = "re: *FocusFrame .*";

Screen* screenOnTop() {
    return dynamic_cast<Screen*>(Director::getInstance()->getRunningScene()->getChildren().front());
}

int focusedTag() {
    const Node* focused = screenOnTop()->focusedNode();
    return focused != nullptr ? focused->getTag() : -1;
}

// The tags the focus visits, one key at a time.
std::vector<int> visits(DriverSession& session, const std::string& key, size_t count) {
    std::vector<int> tags;
    for (size_t i = 0; i < count; ++i) {
        session.run("key " + key + "\nframes 1");
        tags.push_back(focusedTag());
    }
    return tags;
}

class Keyboard : public ScreenTest {
protected:
    // A room past its help panel, the clock stopped so that nothing but the keys changes it.
    void enterRoom() {
        GameState::helpPending = false;
        enter(MainScene::create(), "MainScene");
    }
    // The pause menu pushed over a room by the room's Escape.
    void openPauseMenu() {
        enterRoom();
        ASSERT_TRUE(traceHasInOrder(session.run("key escape\nframes 2"),
                                    {anyTime("scene push MenuScene")}));
    }
    // Tab until the tagged node has the focus; false when a round of the screen misses it.
    bool tabTo(int tag) {
        for (int i = 0; i < 40; ++i) {
            session.run("key tab");
            if (focusedTag() == tag) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(Keyboard, TabVisitsEverythingPressableInReadingOrderAndWraps) {
    openPauseMenu();
    const std::vector<int> order = {MenuScene::kPauseBackItemTag, MenuScene::kPauseRestartItemTag,
                                    MenuScene::kPauseQuitItemTag, MenuScene::kClockNormalItemTag,
                                    MenuScene::kClockHalfItemTag, MenuScene::kClockStoppedItemTag,
                                    MenuScene::kMusicSliderTag,   MenuScene::kEffectsSliderTag,
                                    MenuScene::kPauseBackItemTag};
    EXPECT_EQ(visits(session, "tab", order.size()), order);
    // Down is Tab's twin.
    EXPECT_EQ(visits(session, "down", 1), std::vector<int>{MenuScene::kPauseRestartItemTag});
}

TEST_F(Keyboard, ShiftTabAndUpGoBackwardsAndWrapFromTheFirstToTheLast) {
    openPauseMenu();
    EXPECT_EQ(visits(session, "backtab", 2),
              (std::vector<int>{MenuScene::kEffectsSliderTag, MenuScene::kMusicSliderTag}));
    session.run("key escape\nframes 2\nkey escape\nframes 2");
    // A new menu: Up from no focus starts at the end too, then Tab wraps past it.
    EXPECT_EQ(visits(session, "up", 1), std::vector<int>{MenuScene::kEffectsSliderTag});
    EXPECT_EQ(visits(session, "tab", 1), std::vector<int>{MenuScene::kPauseBackItemTag});
}

TEST_F(Keyboard, NoFocusIsDrawnUntilTheKeyboardIsUsedButTheMouseMovesIt) {
    enter(WindowScene::create(), "WindowScene");
    std::string trace = session.run(clickOn(WindowScene::kBlockedDoorTag) + "\nframes 1\ndump");
    EXPECT_EQ(countTraceLines(trace, kFrameLine), 0) << trace;
    EXPECT_EQ(focusedTag(), WindowScene::kBlockedDoorTag);
    // The keyboard goes on from what the mouse pressed.
    session.run("key tab\nframes 1");
    EXPECT_NE(focusedTag(), WindowScene::kBlockedDoorTag);
    session.run("key backtab\nframes 1");
    EXPECT_EQ(focusedTag(), WindowScene::kBlockedDoorTag);
    trace = session.run("dump");
    EXPECT_EQ(countTraceLines(trace, kFrameLine), 1) << trace;
    // Drawn around the door, over everything else: the screen's last child.
    const Rect door = screenOnTop()->getChildByTag(WindowScene::kBlockedDoorTag)->getBoundingBox();
    Node* frame = screenOnTop()->getChildren().back();
    ASSERT_FALSE(frame->getChildren().empty());
    float left = door.getMaxX();
    float right = door.getMinX();
    float bottom = door.getMaxY();
    float top = door.getMinY();
    for (Node* strip : frame->getChildren()) {
        const Rect box = strip->getBoundingBox();
        left = std::min(left, box.getMinX());
        right = std::max(right, box.getMaxX());
        bottom = std::min(bottom, box.getMinY());
        top = std::max(top, box.getMaxY());
    }
    EXPECT_LT(left, door.getMinX());
    EXPECT_GT(right, door.getMaxX());
    EXPECT_LT(bottom, door.getMinY());
    EXPECT_GT(top, door.getMaxY());
    // A mouse press moves the drawn focus along.
    session.run(clickOn(WindowScene::kFirstBarsTag) + "\nframes 1");
    EXPECT_EQ(focusedTag(), WindowScene::kFirstBarsTag);
}

// The first Enter or Space only shows the focus; the next presses what has it.
TEST_F(Keyboard, EnterAndSpacePressTheFocusedItemOrHotSpot) {
    for (const char* key : {"return", "space"}) {
        enter(WindowScene::create(), "WindowScene");
        std::string trace = session.run(std::string("key ") + key + "\nframes 1");
        EXPECT_EQ(countTraceLines(trace, "re:.* scene .*"), 0) << key << trace;
        ASSERT_TRUE(tabTo(WindowScene::kWayToKeyholeTag)) << key;
        trace = session.run(std::string("key ") + key + "\nframes 2");
        EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene replace LockScene")})) << key << trace;
    }
}

namespace {

// Escape takes the way back a screen has: out of a dialog first, else off the screen.
struct EscapeCase {
    const char* name;
    std::function<Layer*()> screen;
    const char* screenName;
    int opener;     // clicked before Escape to open a dialog; -1 for none
    int dialogTag;  // the dialog Escape closes; -1 for none
    const char* switchTo;
};

}  // namespace

TEST_F(Keyboard, EscapeLeavesDialogsAndCloseUps) {
    const std::vector<EscapeCase> cases = {
        {"bed", [] { return BedScene::create(); }, "BedScene", -1, -1, "scene replace MainScene"},
        {"rest dialog", [] { return BedScene::create(); }, "BedScene", BedScene::kRestItemTag,
         BedScene::kRestDialogTag, nullptr},
        {"window", [] { return WindowScene::create(); }, "WindowScene", -1, -1,
         "scene replace MainScene"},
        {"keyhole", [] { return LockScene::create(); }, "LockScene", -1, -1,
         "scene replace WindowScene"},
        {"key dialog", [] { return LockScene::create(); }, "LockScene", LockScene::kKeyholeTag,
         LockScene::kKeyDialogTag, nullptr},
        {"quiz", [] { return QuestionScene::create(*GameState::questions.front()); },
         "QuestionScene", -1, -1, "scene replace MainScene"},
    };
    for (const EscapeCase& c : cases) {
        GameState::keyHidden = false;
        GameState::helpPending = false;
        enter(c.screen(), c.screenName);
        if (c.opener >= 0) {
            session.run(clickOn(c.opener) + "\nframes 1");
            ASSERT_NE(screenOnTop()->getChildByTag(c.dialogTag), nullptr) << c.name;
        }
        const std::string trace = session.run("key escape\nframes 2");
        if (c.switchTo != nullptr) {
            EXPECT_TRUE(traceHasInOrder(trace, {anyTime(c.switchTo)})) << c.name << trace;
        } else {
            EXPECT_EQ(countTraceLines(trace, "re:.* scene .*"), 0) << c.name << trace;
            EXPECT_EQ(screenOnTop()->getChildByTag(c.dialogTag), nullptr) << c.name;
        }
    }
}

TEST_F(Keyboard, EscapeInTheRoomLeavesTheHelpPanelThenOpensAndClosesThePauseMenu) {
    GameState::helpPending = true;
    session.show(MainScene::create());
    session.run("wait 0.6");
    // The first frame after the resume is skipped: two let the room take a press again.
    std::string trace = session.run("key escape\nframes 2");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("director resume")})) << trace;
    EXPECT_EQ(screenOnTop()->getChildByTag(MainScene::kHelpPanelTag), nullptr);
    trace = session.run("key escape\nframes 2\nkey escape\nframes 2");
    EXPECT_TRUE(
        traceHasInOrder(trace, {anyTime("scene push MenuScene"), anyTime("scene pop MainScene")}))
        << trace;
}

TEST_F(Keyboard, EscapeInTheInventoryClosesTheItemViewThenTheInventory) {
    auto note = std::make_unique<BagItem>();
    note->imageName = "Item-Text1.png";
    note->itemId = kNoteItemId;
    BagItem::addToBag(std::move(note));
    enterRoom();
    session.run(clickOn(MainScene::kInventoryItemTag) + "\nframes 2");
    ASSERT_TRUE(tabTo(kNoteItemId));
    session.run("key space\nframes 1");
    ASSERT_NE(screenOnTop()->getChildByTag(mybagScene::kItemViewTag), nullptr);
    std::string trace = session.run("key escape\nframes 1");
    EXPECT_EQ(screenOnTop()->getChildByTag(mybagScene::kItemViewTag), nullptr);
    EXPECT_EQ(countTraceLines(trace, "re:.* scene .*"), 0) << trace;
    trace = session.run("key escape\nframes 2");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene pop MainScene")})) << trace;
}

TEST_F(Keyboard, ArrowsMoveAFocusedSliderAndUpAndDownStillMoveTheFocus) {
    SimpleAudioEngine::getInstance()->setEffectsVolume(0.5f);
    SimpleAudioEngine::getInstance()->setBackgroundMusicVolume(1);
    openPauseMenu();
    ASSERT_TRUE(tabTo(MenuScene::kEffectsSliderTag));
    std::string trace = session.run("key right\nkey right\nkey left\nframes 1");
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime("audio effects-volume 0.533333"), anyTime("audio effects-volume 0.566667"),
                anyTime("audio effects-volume 0.533333")}))
        << trace;
    EXPECT_EQ(focusedTag(), MenuScene::kEffectsSliderTag);
    trace = session.run("key up\nkey left\nframes 1");
    EXPECT_EQ(focusedTag(), MenuScene::kMusicSliderTag);
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("audio music-volume 0.966667")})) << trace;
    EXPECT_EQ(countTraceLines(trace, "re:.* effects-volume .*"), 0) << trace;
}

TEST_F(Keyboard, TabEntersTheNameFieldWhichTakesTypedTextUntilTabLeavesIt) {
    enter(StartScene::create(), "StartScene");
    auto* field = dynamic_cast<EditBox*>(screenOnTop()->getChildByTag(StartScene::kNameEditBoxTag));
    ASSERT_NE(field, nullptr);
    session.run("key tab\nframes 1");
    EXPECT_EQ(focusedTag(), StartScene::kNameEditBoxTag);
    EXPECT_TRUE(field->isEditing());
    // Space and the arrows belong to the field while it is typed into.
    session.run("text 小明\nkey left\nkey space\ntext 红\nframes 1");
    EXPECT_STREQ(field->getText(), "小红明");
    EXPECT_EQ(focusedTag(), StartScene::kNameEditBoxTag);
    session.run("key tab\nframes 1");
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(focusedTag(), StartScene::kStartItemTag);
    session.run("text 华\nframes 1");
    EXPECT_STREQ(field->getText(), "小红明");
    // Shift+Tab goes back in, the caret where it was; Enter ends the typing and stays.
    session.run("key backtab\ntext 华\nkey return\nframes 1");
    EXPECT_STREQ(field->getText(), "小红华明");
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(focusedTag(), StartScene::kNameEditBoxTag);
    const std::string trace = session.run("key tab\nkey return\nwait 1.1");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene replace StoryScene")})) << trace;
}

// The pillow's own key (the context-menu key, or Shift+F10) lifts it wherever the focus is.
TEST_F(Keyboard, ThePillowKeyLiftsThePillowAndUncoversTheNote) {
    GameState::letterInBed = true;
    enter(BedScene::create(), "BedScene");
    GLView* view = Director::getInstance()->getOpenGLView();
    view->handleKey(EventKeyboard::KeyCode::KEY_MENU, true);
    view->handleKey(EventKeyboard::KeyCode::KEY_MENU, false);
    session.run("frames 1");
    EXPECT_EQ(screenOnTop()->getChildByTag(BedScene::kPillowTag), nullptr);
    EXPECT_NE(screenOnTop()->getChildByTag(BedScene::kNoteTag), nullptr);
    // Pressed by Enter like any hot spot, the note goes into the bag.
    ASSERT_TRUE(tabTo(BedScene::kNoteTag));
    session.run("key return\nframes 1");
    EXPECT_FALSE(GameState::letterInBed);
    EXPECT_EQ(screenOnTop()->getChildByTag(BedScene::kNoteTag), nullptr);
}
