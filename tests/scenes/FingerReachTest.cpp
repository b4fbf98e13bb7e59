// A finger's taps just outside the game's small text items and slider thumbs: they count for the
// item, where a mouse click at the same point does nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/BedScene.h"
#include "scenes/MainScene.h"
#include "scenes/MenuScene.h"
#include "scenes/QuestionScene.h"
#include "state/GameState.h"
#include "state/QuizEntry.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

enum class Side { Above, Below, Left, Right };

// The point 10 view points outside the middle of the shown node's side, as "X Y".
std::string beside(int tag, Side side) {
    const Node* node = shownNode(tag);
    if (node == nullptr) {
        ADD_FAILURE() << "no node tagged " << tag << " is shown";
        return "0 0";
    }
    const Size size = node->getContentSize();
    const Rect box = RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                              node->getNodeToWorldTransform());
    constexpr float kOut = 10;
    float x = box.getMidX();
    float y = box.getMidY();
    switch (side) {
        case Side::Above:
            y = box.getMaxY() + kOut;
            break;
        case Side::Below:
            y = box.getMinY() - kOut;
            break;
        case Side::Left:
            x = box.getMinX() - kOut;
            break;
        case Side::Right:
            x = box.getMaxX() + kOut;
            break;
    }
    std::ostringstream point;
    point << x << " " << y;
    return point.str();
}

struct TapCase {
    const char* name;
    int tag;
    Side side;
    const char* traced;  // what the tap does
};

class FingerTaps : public ScreenTest {
protected:
    void enterRoom() {
        GameState::helpPending = false;
        session.show(MainScene::create());
        ASSERT_TRUE(traceHasInOrder(session.run("frames 1"), {anyTime("scene replace MainScene")}));
    }
    void openPauseMenu() {
        enterRoom();
        ASSERT_TRUE(
            traceHasInOrder(session.run(clickOn(MainScene::kPauseMenuItemTag) + "\nframes 1"),
                            {anyTime("scene push MenuScene")}));
    }
    // A click at the point does nothing of the case; a tap there does it (a slider traces
    // its value on the press and again on the release).
    void expectTapOnly(const TapCase& c) {
        SCOPED_TRACE(c.name);
        const std::string point = beside(c.tag, c.side);
        const std::string clicked = session.run("click " + point + "\nframes 1");
        EXPECT_EQ(countTraceLines(clicked, anyTime(c.traced)), 0) << clicked;
        const std::string tapped = session.run("tap " + point + "\nframes 1");
        EXPECT_GE(countTraceLines(tapped, anyTime(c.traced)), 1) << tapped;
    }
};

TEST_F(FingerTaps, BesideTheRoomsStackedTextItems) {
    // 物品栏 sits right on top of 菜单 in the bottom-right corner.
    const TapCase cases[] = {
        {"left of 菜单", MainScene::kPauseMenuItemTag, Side::Left, "scene push MenuScene"},
        {"left of 物品栏", MainScene::kInventoryItemTag, Side::Left, "scene push mybagScene"},
        {"above 物品栏", MainScene::kInventoryItemTag, Side::Above, "scene push mybagScene"},
    };
    for (const TapCase& c : cases) {
        enterRoom();
        expectTapOnly(c);
    }
}

TEST_F(FingerTaps, BesideThePauseMenusBackItemAndSliderThumbs) {
    const TapCase cases[] = {
        // Tapped above or below the middle of the track: the middle value.
        {"above the effects slider", MenuScene::kEffectsSliderTag, Side::Above,
         "audio effects-volume 0.5"},
        {"below the music slider", MenuScene::kMusicSliderTag, Side::Below,
         "audio music-volume 0.5"},
        {"right of 返回", MenuScene::kPauseBackItemTag, Side::Right, "scene pop MainScene"},
    };
    for (const TapCase& c : cases) {
        openPauseMenu();
        expectTapOnly(c);
    }
}

TEST_F(FingerTaps, BesideTheRestDialogsOkAndCancel) {
    const struct {
        const char* name;
        int tag;
        Side side;
    } cases[] = {
        {"below 确定", BedScene::kRestOkItemTag, Side::Below},
        {"right of 取消", BedScene::kRestCancelItemTag, Side::Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState::helpPending = false;
        session.show(BedScene::create());
        session.run("frames 1");
        session.run(clickOn(BedScene::kRestItemTag) + "\nframes 1");
        ASSERT_NE(shownNode(BedScene::kRestDialogTag), nullptr);
        const std::string point = beside(c.tag, c.side);
        session.run("click " + point + "\nframes 1");
        EXPECT_NE(shownNode(BedScene::kRestDialogTag), nullptr) << "a click closed the dialog";
        session.run("tap " + point + "\nframes 1");
        EXPECT_EQ(shownNode(BedScene::kRestDialogTag), nullptr) << "a tap left the dialog open";
    }
}

TEST(FingerTapsOnTheTitle, JustAboveTheCloseButtonEndsTheGame) {
    DriverSession session;
    ASSERT_TRUE(session.launch());
    session.run("frames 2");
    // 9 points above the 36 x 36 close button in the corner; a click there does nothing.
    EXPECT_EQ(countTraceLines(session.run("click 458 45\nframes 1"), anyTime("director end")), 0);
    EXPECT_EQ(countTraceLines(session.run("tap 458 45\nframes 1"), anyTime("director end")), 1);
}

TEST_F(FingerTaps, BesideAQuizOptionAnswersWithThatOption) {
    QuizEntry question;
    question.imageName = "Question-1.png";
    question.text = "1 + 1 = ?";
    question.options = {"1", "2", "3", "4"};
    question.answer = 1;
    // Left of the right option: the right answer, never its neighbours' wrong ones.
    const TapCase cases[] = {
        {"left of the right option", 1, Side::Left, "audio effect sound/ring.wav loop=0"},
        {"right of a wrong option", 2, Side::Right, "audio effect sound/error.wav loop=0"},
    };
    for (const TapCase& c : cases) {
        GameState::helpPending = false;
        session.show(QuestionScene::create(question));
        ASSERT_TRUE(
            traceHasInOrder(session.run("frames 1"), {anyTime("scene replace QuestionScene")}));
        expectTapOnly(c);
    }
}

}  // namespace
