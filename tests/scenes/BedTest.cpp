/*
 * Drives the bed scene through a DriverSession. It covers the rest dialog's slider, prompt, OK and
 * Cancel and what they take from GameState::timeLeft, stacked dialogs, the exit, the pillow and
 * quilt hot spots, and the note found under the pillow once per game. The Bed fixture enters a
 * fresh BedScene and finds menu items, dialogs and their parts by the scene's tags. Clicks go
 * through the driver's command strings, so hit boxes and which node takes a press are tested as a
 * player meets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "extensions/cocos-ext.h"
#include "scenes/BedScene.h"
#include "scenes/MainScene.h"
#include "state/BagItem.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;
using cocos2d::extension::ControlSlider;

namespace {

const std::string kPromptStart = "使用多少时间来休息？\n  使用";
// As a pattern for the dump, which writes the line break as \n.
const char* const kFoundNote = "你找到了一张纸条，\\\\n在物品栏查看。";
const char* const kGameOver = "scene replace GameOverScene";
// Inside the pillow's box, (323, 297) + 130 x 80, and right of the slider's touch area.
const char* const kClickPillow = "click 440 370";
// Inside the note's box, (362, 297) + 70 x 50, above the slider's touch area.
const char* const kClickNote = "click 400 340";

class Bed : public ScreenTest {
protected:
    // A new bed scene; with the clock stopped only the bed changes the time.
    void enter(bool clockRuns = false) {
        layer = BedScene::create();
        ScreenTest::enter(layer, "BedScene");
        // enter(true) is used where the tick itself has to end the game.
        if (!clockRuns) {
            layer->unschedule(schedule_selector(BaseScene::updateCountdown));
        }
    }

    Node* menuItem(int tag) const {
        for (Node* child : layer->getChildren()) {
            // Only Menu children are searched, one level deep; the first menu holding the tag
            // wins.
            if (dynamic_cast<Menu*>(child) != nullptr && child->getChildByTag(tag) != nullptr) {
                return child->getChildByTag(tag);
            }
        }
        return nullptr;
    }

    std::vector<Node*> dialogs() const {
        std::vector<Node*> open;
        for (Node* child : layer->getChildren()) {
            // Every child with the dialog tag counts, in child order, so stacked dialogs come out
            // earliest first.
            if (child->getTag() == BedScene::kRestDialogTag) {
                open.push_back(child);
            }
        }
        return open;
    }

    static ControlSlider* slider(Node* dialog) {
        return dynamic_cast<ControlSlider*>(dialog->getChildByTag(BedScene::kRestSliderTag));
    }
    static std::string prompt(Node* dialog) {
        return dynamic_cast<Label*>(dialog->getChildByTag(BedScene::kRestPromptTag))->getString();
    }
    // OK or Cancel of the dialog (the menu is its last child).
    static Node* dialogItem(Node* dialog, int tag) {
        return dialog->getChildren().back()->getChildByTag(tag);
    }

    // Each call clicks the rest item again and adds one more dialog.
    void openDialog() { session.run(clickOn(menuItem(BedScene::kRestItemTag))); }

    // The driver's state line includes the bag's item ids, one per slot.
    std::string bagLine() { return session.run("state"); }

    BedScene* layer = nullptr;
};

TEST_F(Bed, RestSpendsTheSliderValueOnOkAndNothingOnCancel) {
    const struct {
        const char* what;
        float sliderValue;  // negative: left untouched
        int button;
        float spent;
    } kCases[] = {
        {"untouched, OK", -1, BedScene::kRestOkItemTag, 0},
        {"untouched, Cancel", -1, BedScene::kRestCancelItemTag, 0},
        {"fractional, OK", 37.84f, BedScene::kRestOkItemTag, 37.84f},
        {"all the way, Cancel", 150, BedScene::kRestCancelItemTag, 0},
    };
    for (const auto& c : kCases) {
        enter();
        GameState::timeLeft = 100;
        openDialog();
        ASSERT_EQ(dialogs().size(), 1u) << c.what;
        Node* dialog = dialogs().front();
        if (c.sliderValue >= 0) {
            slider(dialog)->setValue(c.sliderValue);
        }
        session.run(clickOn(dialogItem(dialog, c.button)));
        // The comparison is exact: OK must store 100 - 37.84 with no rounding of the slider value.
        EXPECT_EQ(GameState::timeLeft, 100.0f - c.spent) << c.what;
        // Both buttons close the dialog.
        EXPECT_TRUE(dialogs().empty()) << c.what;
    }
}

TEST_F(Bed, TheDialogAndItsPromptFollowingTheThumbToBothEnds) {
    enter();
    openDialog();
    ASSERT_EQ(dialogs().size(), 1u);
    Node* dialog = dialogs().front();
    // Before any touch the prompt reads " 0 秒", spaced unlike the "0秒" shown once the thumb moves.
    EXPECT_EQ(prompt(dialog), kPromptStart + " 0 秒");
    // The patterns fix the dialog's layout: a black backdrop at opacity 150, the prompt near the
    // top, the slider centred with range 0 to 150, then OK and Cancel side by side.
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re: +LayerColor tag=50 .* pos=\(0,0\) .* opacity=150 .*color=\(0,0,0\))",
         R"(re: +Label tag=49 .* pos=\(240,448\) .*font="楷体" fontsize=34 .*)",
         R"(re: +ControlSlider tag=20 .* pos=\(240,320\) .*value=0 min=0 max=150)",
         R"(re: +MenuItemFont tag=30 .* box=\(173,241.5,38,29\) text="确定".*)",
         R"(re: +MenuItemFont tag=31 .* box=\(269,241.5,38,29\) text="取消".*)"}));

    // The track runs from x 90 to 390; a press jumps the thumb there, a drag carries it on.
    session.run("down 90 320\nframes 1");
    EXPECT_EQ(prompt(dialog), kPromptStart + "0秒");
    session.run("move 200 320\nframes 1");
    // The 300-pixel track maps to 0..150, half a second per pixel: x 200 is 110 px past 90, giving
    // 55.
    EXPECT_EQ(prompt(dialog), kPromptStart + "55秒");
    session.run("move 450 320\nframes 1");
    // x 450 lies past the track's end at 390, so the value stops at the maximum, 150.
    EXPECT_EQ(prompt(dialog), kPromptStart + "150秒");
    session.run("up 450 320\nframes 1");
    // Releasing off the track keeps the value.
    EXPECT_EQ(prompt(dialog), kPromptStart + "150秒");
    EXPECT_EQ(slider(dialog)->getValue(), 150);
}

TEST_F(Bed, OkAt150WithLessLeftEndsTheGameOnTheNextTick) {
    // The clock runs here, since only its tick ends the game.
    enter(true);
    GameState::timeLeft = 100;
    openDialog();
    Node* dialog = dialogs().front();
    slider(dialog)->setValue(150);
    const std::string trace = session.run(clickOn(dialogItem(dialog, BedScene::kRestOkItemTag)));
    // Spending 150 of 100 leaves the time negative, but the click alone switches no scene.
    EXPECT_EQ(countTraceLines(trace, anyTime(kGameOver)), 0);
    EXPECT_LT(GameState::timeLeft, 0);
    // 0.15 s covers at least one tick, which sees the negative time and replaces the scene exactly
    // once.
    EXPECT_EQ(countTraceLines(session.run("wait 0.15"), anyTime(kGameOver)), 1);
}

TEST_F(Bed, StackedDialogsEachNeedTheirOwnOkActingOnTheEarliest) {
    enter();
    GameState::timeLeft = 100;
    openDialog();
    openDialog();
    ASSERT_EQ(dialogs().size(), 2u);
    Node* first = dialogs()[0];
    Node* second = dialogs()[1];
    slider(first)->setValue(10);
    slider(second)->setValue(20);
    // Each prompt follows its own slider.
    EXPECT_EQ(prompt(first), kPromptStart + "10秒");
    EXPECT_EQ(prompt(second), kPromptStart + "20秒");

    // The top dialog's OK spends and closes the earliest one.
    session.run(clickOn(dialogItem(second, BedScene::kRestOkItemTag)));
    // The top dialog's OK took the first dialog's 10, not its own 20: 100 - 10 = 90.
    EXPECT_EQ(GameState::timeLeft, 90.0f);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().front(), second);

    session.run(clickOn(dialogItem(second, BedScene::kRestOkItemTag)));
    // The remaining dialog's OK takes its 20: 90 - 20 = 70.
    EXPECT_EQ(GameState::timeLeft, 70.0f);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(Bed, TheRoomsBedLeadsHere) {
    // With help not pending, the room's help panel does not cover the bed.
    GameState::helpPending = false;
    session.show(MainScene::create());
    session.run("frames 1");
    EXPECT_TRUE(traceHasInOrder(session.run(clickOn(MainScene::kBedTag) + "\nframes 1"),
                                {anyTime("scene replace BedScene")}));
}

TEST_F(Bed, ExitGoesToANewRoomWithADialogOpenSpendingNothing) {
    enter();
    GameState::timeLeft = 100;
    openDialog();
    slider(dialogs().front())->setValue(150);
    const std::string trace =
        session.run(clickOn(menuItem(BedScene::kBedExitItemTag)) + "\nframes 1");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene replace MainScene")}));
    // Leaving with the dialog set to 150 takes none of it.
    EXPECT_EQ(GameState::timeLeft, 100.0f);
}

TEST_F(Bed, PillowAndQuiltGoByAnyButtonEdgesIncluded) {
    const struct {
        const char* click;
        bool pillowGone;
        bool quiltGone;
    } kCases[] = {
        // The pillow's corners; it comes before the quilt it lies on.
        {"click 323 297", true, false},
        {"click 453 377 right", true, false},
        // The quilt's corners, (50, 147) + 380 x 260, and just beside them.
        {"click 50 147 middle", false, true},
        {"click 430 407", false, true},
        {"click 49 147", false, false},
        {"click 50 146", false, false},
        {"click 431 407", false, false},
        {"click 430 408", false, false},
    };
    // Each case enters a new scene, so whatever an earlier click removed is back; the right and
    // middle buttons also count as presses.
    for (const auto& c : kCases) {
        enter();
        session.run(c.click);
        EXPECT_EQ(layer->getChildByTag(BedScene::kPillowTag) == nullptr, c.pillowGone) << c.click;
        EXPECT_EQ(layer->getChildByTag(BedScene::kQuiltTag) == nullptr, c.quiltGone) << c.click;
    }
}

TEST_F(Bed, TheNoteIsFoundOncePerGameUnderAnOpenDialogIntoTheFirstFreeSlot) {
    // A key already in the bag holds slot 0, so the note has to go to the next free slot.
    auto key = std::make_unique<BagItem>();
    key->imageName = "Item-key1.png";
    key->itemId = kKeyItemId;
    BagItem::addToBag(std::move(key));

    enter();
    openDialog();
    // The pillow still takes the click while the rest dialog is open.
    session.run(kClickPillow);
    ASSERT_EQ(layer->getChildByTag(BedScene::kPillowTag), nullptr);
    ASSERT_NE(layer->getChildByTag(BedScene::kNoteTag), nullptr);
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re: +Sprite tag=61 .* pos=\(362,297\) anchor=\(0,0\) .*frame="Bed-letter.png")"}));

    // The note lies on the quilt and comes first.
    session.run(kClickNote);
    EXPECT_EQ(layer->getChildByTag(BedScene::kNoteTag), nullptr);
    EXPECT_NE(layer->getChildByTag(BedScene::kQuiltTag), nullptr);
    // letterInBed cleared marks the note as taken for the rest of the game.
    EXPECT_FALSE(GameState::letterInBed);
    // The key stays first and the note fills slot 1 of the nine.
    EXPECT_TRUE(traceHasInOrder(bagLine(), {"re:.* state .* bag=502,501,0,0,0,0,0,0,0"}));
    EXPECT_EQ(GameState::bagItems[1]->imageName, "Item-Text1.png");
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re: +Label .* pos=\(240,320\) .*text="你找到了一张纸条，\\n在物品栏查看。" font="楷体" fontsize=34 .*)"}));

    // The message goes after 2.5 s; the dialog stays.
    session.run("wait 2.6");
    // The message is gone from the dump once its 2.5 s have passed.
    EXPECT_EQ(countTraceLines(session.run("dump"), std::string("re:.*") + kFoundNote + ".*"), 0);
    EXPECT_EQ(dialogs().size(), 1u);

    // A later visit finds nothing under the pillow.
    enter();
    session.run(std::string(kClickPillow) + "\n" + kClickNote);
    EXPECT_EQ(layer->getChildByTag(BedScene::kNoteTag), nullptr);
    EXPECT_EQ(layer->getChildByTag(BedScene::kQuiltTag), nullptr)
        << "no note: the quilt beneath takes it";
    // The bag is unchanged: no second note.
    EXPECT_TRUE(traceHasInOrder(bagLine(), {"re:.* state .* bag=502,501,0,0,0,0,0,0,0"}));
}

}  // namespace
