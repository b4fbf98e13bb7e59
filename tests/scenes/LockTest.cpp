/*
 * Tests the keyhole screen through a driver session. The fixture sets GameState::keyHidden from
 * whether the key was found, builds a LockScene, enters it through ScreenTest and keeps it in
 * layer. Its two counters then look only at that layer's direct children: one counts nodes with a
 * given tag, the other counts labels showing the no-key message. Each test drives clicks, presses,
 * moves and waits through session.run, then checks those counts and the dumped or traced lines.
 * enter must come first, because the counters dereference layer.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/LockScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// The exact text of the no-key message. countMessages compares label strings against it, and the
// dump pattern in the first test spells out the same text, so both must change together.
const char* const kNoKey = "发现墙里竟然有钥匙孔，\n但是你没有钥匙。";

class Keyhole : public ScreenTest {
protected:
    // keyHidden is the inverse of keyFound and is set before LockScene::create, so the screen
    // built after it sees the chosen state. This hides ScreenTest::enter, which is why the base is
    // called by its full name.
    void enter(bool keyFound) {
        GameState::keyHidden = !keyFound;
        layer = LockScene::create();
        ScreenTest::enter(layer, "LockScene");
    }

    // Only direct children are counted, so nodes nested deeper are missed. Each stacked dialog is
    // its own child, which is how two open dialogs count as 2.
    int countTagged(int tag) const {
        int count = 0;
        for (Node* child : layer->getChildren()) {
            count += child->getTag() == tag ? 1 : 0;
        }
        return count;
    }

    // Nodes that are not labels give null from dynamic_cast and add nothing, and only an exact
    // string match counts.
    int countMessages() const {
        int count = 0;
        for (Node* child : layer->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            count += label != nullptr && label->getString() == kNoKey ? 1 : 0;
        }
        return count;
    }

    // Stays null until enter, and both counters dereference it.
    LockScene* layer = nullptr;
};

// Both messages are still there at 0.6 s and both are gone at 1.0 s, so the expected lifetime of a
// message lies between those two waits.
TEST_F(Keyhole, WithoutTheKeyEachClickShowsAMessageGoneAfterPointEightSeconds) {
    enter(false);
    const std::string clickKeyhole = clickOn(LockScene::kKeyholeTag);
    // Both clicks go in one run, so two messages can exist at the same time: a second click adds a
    // label rather than replacing the first.
    session.run(clickKeyhole + "\n" + clickKeyhole);
    EXPECT_EQ(countMessages(), 2);
    EXPECT_EQ(countTagged(LockScene::kKeyDialogTag), 0);
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re: +Label .* pos=\(240,320\) .*text="发现墙里竟然有钥匙孔，\\n但是你没有钥匙。" font="楷体" fontsize=34 .*)"}));

    session.run("wait 0.6");
    EXPECT_EQ(countMessages(), 2);
    session.run("wait 0.4");
    EXPECT_EQ(countMessages(), 0);
}

// Each case is a click and the number of messages it should leave. The corners (210, 276) and
// (270, 366) count as inside. One pixel past any edge (209, 271, 275 or 367) counts as outside,
// and right or middle buttons count like the left.
TEST_F(Keyhole, AnyButtonReleasedInsideTheBoxEdgesIncludedOpensIt) {
    const struct {
        const char* click;
        int messages;
    } kCases[] = {
        // The keyhole's box: (210, 276) to (270, 366).
        {"click 210 276", 1},        {"click 270 366", 1}, {"click 240 320 right", 1},
        {"click 240 320 middle", 1}, {"click 209 320", 0}, {"click 271 320", 0},
        {"click 240 275", 0},        {"click 240 367", 0},
    };
    enter(false);
    for (const auto& c : kCases) {
        session.run(c.click);
        EXPECT_EQ(countMessages(), c.messages) << c.click;
        // One second outlasts a message, so each case starts again from zero messages.
        session.run("wait 1");
    }
}

TEST_F(Keyhole, WithTheKeyTheDialogAsksAndCancelClosesOneAtATime) {
    enter(true);
    session.run(clickOn(LockScene::kKeyholeTag));
    EXPECT_EQ(countMessages(), 0);
    // The dialog checks below depend on a dialog being open, so this one stops the test if it is
    // not.
    ASSERT_EQ(countTagged(LockScene::kKeyDialogTag), 1);
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re: +LayerColor tag=600 .* opacity=150 .*color=\(0,0,0\))",
         R"(re: +Label .* pos=\(240,350\) .* size=\(300,100\) .*text="发现墙里竟然有钥匙孔，用钥匙插进去试试？" font="楷体" fontsize=25 .*)",
         R"(re: +Menu .* pos=\(0,0\) anchor=\(0,0\) .*)",
         R"(re: +MenuItemFont tag=16 .* pos=\(190,290\) .*)", R"(re: +Label .*text="确定".*)",
         R"(re: +MenuItemFont tag=17 .* pos=\(290,290\) .*)", R"(re: +Label .*text="取消".*)"}));

    // The dialog does not cover the keyhole: a second one stacks, and each needs its cancel.
    session.run(clickOn(LockScene::kKeyholeTag));
    EXPECT_EQ(countTagged(LockScene::kKeyDialogTag), 2);
    session.run(clickOn(LockScene::kKeepKeyItemTag));
    EXPECT_EQ(countTagged(LockScene::kKeyDialogTag), 1);
    session.run(clickOn(LockScene::kKeepKeyItemTag));
    EXPECT_EQ(countTagged(LockScene::kKeyDialogTag), 0);
    // With no dialog left, the keyhole still opens a fresh one.
    session.run(clickOn(LockScene::kKeyholeTag));
    EXPECT_EQ(countTagged(LockScene::kKeyDialogTag), 1);
}

TEST_F(Keyhole, UsingTheKeyOpensTheWayToTheEnding) {
    enter(true);
    session.run(clickOn(LockScene::kKeyholeTag));
    const std::string trace = session.run(clickOn(LockScene::kUseKeyItemTag) + "\nframes 1");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene replace GameWin")}));
    EXPECT_FALSE(GameState::keyHidden);
}

// Presses an item of the first key dialog, lets it zoom as a pressed item does, slides to the
// point of the zoomed item nearest the keyhole's box (210 to 270 across) and releases there.
void pressSlideIntoTheKeyholeAndRelease(DriverSession& session, Node* item) {
    // The item's position is in its menu's space, so it is turned into world coordinates. Y stays
    // at 290, the row the dialog's items stand on, and the 0.2 s wait lets the pressed item zoom.
    const Vec2 centre = item->getParent()->convertToWorldSpace(item->getPosition());
    session.run("down " + std::to_string(centre.x) + " 290\nwait 0.2");
    const Rect zoomed = item->getBoundingBox();
    // An item left of 240 is released just inside its right edge, and one on the right just inside
    // its left edge. For example, a zoomed box reaching x 215 gives x 214.5, which lies inside 210
    // to 270.
    const float x = centre.x < 240 ? zoomed.getMaxX() - 0.5f : zoomed.getMinX() + 0.5f;
    EXPECT_GE(x, 210) << "the zoomed item does not reach the keyhole";
    EXPECT_LE(x, 270) << "the zoomed item does not reach the keyhole";
    const std::string point = std::to_string(x) + " 290";
    // One frame passes between the move and the release, which happens at the same point so it
    // lands on both the item and the keyhole's box.
    session.run("move " + point + "\nframes 1\nup " + point);
}

TEST_F(Keyhole, ALeftReleaseOnAnItemInsideTheKeyholeBoxDoesBothUnlessTheItemLeaves) {
    enter(true);
    session.run(clickOn(LockScene::kKeyholeTag));
    Node* menu = layer->getChildByTag(LockScene::kKeyDialogTag)->getChildren().back();

    pressSlideIntoTheKeyholeAndRelease(session, menu->getChildByTag(LockScene::kKeepKeyItemTag));
    // The released item closes its dialog while the keyhole under the release opens a new one, so
    // the count stays at 1.
    EXPECT_EQ(countTagged(LockScene::kKeyDialogTag), 1) << "one dialog closed, a new one opened";

    // The first dialog is gone, so the menu is looked up again in the dialog that replaced it.
    menu = layer->getChildByTag(LockScene::kKeyDialogTag)->getChildren().back();
    pressSlideIntoTheKeyholeAndRelease(session, menu->getChildByTag(LockScene::kUseKeyItemTag));
    // Counted before the next frame takes the keyhole away: the item's touch comes first and
    // the keyhole, already leaving, opens no dialog for the release.
    EXPECT_EQ(countTagged(LockScene::kKeyDialogTag), 1);
    EXPECT_TRUE(traceHasInOrder(session.run("frames 1"), {anyTime("scene replace GameWin")}));
}

TEST_F(Keyhole, BackReturnsToTheWindow) {
    enter(false);
    const std::string trace = session.run(clickOn(LockScene::kLockBackItemTag) + "\nframes 1");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene replace WindowScene")}));
}

}  // namespace
