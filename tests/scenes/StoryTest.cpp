#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "scenes/StoryScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

const char* const kStopEffects = "audio stop-effects";

class Story : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.launch());
        session.run("frames 2");
        session.show(StoryScene::create());
        ASSERT_TRUE(
            traceHasInOrder(session.run("frames 1"), {anyTime("scene replace StoryScene")}));
    }

    StoryScene* layer() const {
        return dynamic_cast<StoryScene*>(
            Director::getInstance()->getRunningScene()->getChildren().front());
    }
    std::string shownText() const {
        auto* text = dynamic_cast<Label*>(layer()->getChildByTag(StoryScene::kStoryTextTag));
        return text ? text->getString() : "<no text>";
    }
    // The next button: the one item of the page's menu.
    Node* nextItem() const {
        for (Node* child : layer()->getChildren()) {
            if (dynamic_cast<Menu*>(child) != nullptr && !child->getChildren().empty()) {
                return child->getChildren().front();
            }
        }
        ADD_FAILURE() << "the page has no next button";
        return nullptr;
    }
    std::string presses(int times) const {
        std::string script;
        for (int i = 0; i < times; ++i) {
            script += clickOn(nextItem()) + "\n";
        }
        return script;
    }
    // Two presses and releases before the next frame runs.
    std::string doublePress() const {
        const std::string next = middleOf(nextItem());
        return "down " + next + "\nup " + next + "\ndown " + next + "\nup " + next + "\n";
    }
    std::string press(int times = 1) { return session.run(presses(times)); }

    DriverSession session;
};

TEST_F(Story, OpensOnTheDarkRoomWithTheFirstTextAndNoSound) {
    const std::string trace = session.run("dump");
    EXPECT_TRUE(traceHasInOrder(
        trace,
        {R"(re:  StoryScene .*)",
         R"(re:    Sprite tag=1 z=0 pos=\(240,320\) .* size=\(480,640\) .*frame="mishi1\.png")",
         R"(re:    Label tag=2 z=1 pos=\(240,30\) anchor=\(0\.5,0\.5\) size=\(384,192\) .*)"
         R"(text="你醒来了……\\n你发现.*" font="楷体" fontsize=24 .*)",
         R"(re:    Menu tag=-1 z=2 pos=\(416,30\) .*)",
         R"(re:      MenuItemImage .* pos=\(0,0\) .* size=\(64,48\) .*)",
         R"(re:        Sprite .* visible=1 .*frame="next\.png")"}));
    EXPECT_EQ(countTraceLines(trace, "re:.* audio .*"), 0);
}

// What each press brings: the text of the page reached and its sounds, in order.
struct PageStep {
    int page;
    std::vector<std::string> sounds;
};

TEST_F(Story, EachPressShowsThePageTextAndPlaysItsSounds) {
    const std::vector<PageStep> steps = {
        {1, {"audio effect sound/yifu.ogg loop=0"}},
        {2, {}},
        {3, {}},
        {4, {}},
        {5, {kStopEffects, "audio effect sound/voice/duihua_1.mp3 loop=0"}},
        {6, {kStopEffects, "audio effect sound/voice/duihua_2.mp3 loop=0"}},
        {7, {kStopEffects, "audio effect sound/voice/duihua_3.mp3 loop=0"}},
        {8, {kStopEffects, "audio effect sound/voice/duihua_4.mp3 loop=0"}},
        {9, {kStopEffects, "audio effect sound/voice/duihua_5.mp3 loop=0"}},
        {10, {kStopEffects, "audio effect sound/voice/duihua_6.mp3 loop=0"}},
        {11, {kStopEffects, "audio effect sound/voice/duihua_7.mp3 loop=0"}},
    };
    for (const PageStep& step : steps) {
        const std::string trace = press();
        EXPECT_EQ(shownText(), GameState::storyLines[static_cast<size_t>(step.page)])
            << "page " << step.page;
        std::vector<std::string> expected;
        for (const std::string& sound : step.sounds) {
            expected.push_back(anyTime(sound));
        }
        EXPECT_TRUE(traceHasInOrder(trace, expected)) << "page " << step.page;
        EXPECT_EQ(countTraceLines(trace, "re:.* audio .*"), static_cast<int>(step.sounds.size()))
            << "page " << step.page << "\n"
            << trace;
        EXPECT_EQ(countTraceLines(trace, "re:.* scene .*"), 0) << "page " << step.page;
    }
}

TEST_F(Story, TwelfthPressStopsTheVoiceAndEntersTheRoomOnce) {
    press(11);
    // Two quick presses: the second comes while the switch to the room is still pending.
    const std::string trace = session.run(doublePress() + "frames 2\ndump");
    EXPECT_TRUE(
        traceHasInOrder(trace, {anyTime(kStopEffects), anyTime("scene replace MainScene")}));
    EXPECT_EQ(countTraceLines(trace, anyTime(kStopEffects)), 1) << trace;
    EXPECT_EQ(countTraceLines(trace, "re:.* scene .*"), 1) << trace;
    EXPECT_EQ(countTraceLines(trace, "re:.* audio effect sound/(voice|yifu).*"), 0) << trace;
    // The first room of the game, with its help panel.
    EXPECT_EQ(countTraceLines(trace, "re:    LayerColor tag=1001 .*"), 1) << trace;
}

// Only the masked man's longest speech is set smaller, to keep clear of the next button; the
// pages after it are back at the normal size.
TEST_F(Story, OnlyTheLongestSpeechIsSetSmaller) {
    std::vector<float> sizes;
    for (int page = 0; page <= 11; ++page) {
        if (page > 0) {
            press();
        }
        auto* text = dynamic_cast<Label*>(layer()->getChildByTag(StoryScene::kStoryTextTag));
        ASSERT_NE(text, nullptr);
        sizes.push_back(text->getSystemFontSize());
    }
    EXPECT_EQ(sizes, (std::vector<float>{24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 20, 24}));
}

TEST_F(Story, LastPageKeepsItsTextUntilTheSwitch) {
    press(11);
    const std::string next = middleOf(nextItem());
    session.run("down " + next + "\nup " + next);
    EXPECT_EQ(shownText(), GameState::storyLines[11]);
}

// One moment of the pictures: the presses and the wait from the previous moment, then the
// picture's dump line and that of its animated child.
struct PictureMoment {
    int presses;
    const char* wait;
    const char* picture;
    const char* child;
};

TEST_F(Story, TelevisionLightsUpOnceThenTheMaskedManFlickersAndSpeaks) {
    const std::string picture = R"(re:    Sprite tag=1 z=0 pos=\(240,320\) .*)";
    const std::string screen = R"(re:      Sprite tag=-1 z=0 pos=\(14,439\) anchor=\(0,0\) .*)";
    const std::string man = R"(re:      Sprite tag=-1 z=0 pos=\(81,249\) anchor=\(0,0\) .*)";
    const std::vector<PictureMoment> moments = {
        // The screen flickers on over 0.8 s and keeps its last frame.
        {2, "wait 0.1", R"(actions=0 .*frame="mishi2\.png")", R"(actions=1 .*frame="TV1\.png")"},
        {0, "wait 0.4", R"(actions=0 .*frame="mishi2\.png")", R"(actions=1 .*frame="TV3\.png")"},
        {0, "wait 2", R"(actions=0 .*frame="mishi2\.png")", R"(actions=0 .*frame="TV4\.png")"},
        // The close-up alternates every 0.1 s; the man blinks, waits 3 s, speaks, waits 1 s.
        {1, "wait 0.04", R"(actions=1 .*frame="mishi3_A\.png")",
         R"(actions=1 .*frame="men1_B\.png")"},
        {0, "wait 0.1", R"(actions=1 .*frame="mishi3_B\.png")",
         R"(actions=1 .*frame="men1_A\.png")"},
        {0, "wait 3.1", R"(actions=1 .*frame="mishi3_[AB]\.png")",
         R"(actions=1 .*frame="men1_C\.png")"},
        {0, "wait 0.1", R"(actions=1 .*frame="mishi3_[AB]\.png")",
         R"(actions=1 .*frame="men1_A\.png")"},
        {0, "wait 1.1", R"(actions=1 .*frame="mishi3_[AB]\.png")",
         R"(actions=1 .*frame="men1_B\.png")"},
        // Page 4 keeps the picture.
        {1, "wait 1", R"(actions=1 .*frame="mishi3_[AB]\.png")",
         R"(actions=1 .*frame="men1_[ABC]\.png")"},
    };
    for (size_t i = 0; i < moments.size(); ++i) {
        const PictureMoment& moment = moments[i];
        const std::string trace = session.run(presses(moment.presses) + moment.wait + "\ndump");
        const std::string& child = i < 3 ? screen : man;
        EXPECT_TRUE(traceHasInOrder(trace, {picture + moment.picture, child + moment.child}))
            << "moment " << i;
        EXPECT_EQ(countTraceLines(trace, "re:    Sprite tag=1 .*"), 1) << "moment " << i;
    }
}

TEST_F(Story, WithTheDirectorPausedPagesTurnButNoAnimationRuns) {
    Director::getInstance()->pause();
    const std::string trace = session.run(presses(3) + "wait 2\ndump");
    EXPECT_EQ(shownText(), GameState::storyLines[3]);
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime("audio effect sound/yifu.ogg loop=0"),
                R"(re:    Sprite tag=1 z=0 pos=\(240,320\) .* size=\(0,0\) .*frame="")",
                R"(re:      Sprite tag=-1 z=0 pos=\(81,249\) .* size=\(0,0\) .*frame="")"}));
    Director::getInstance()->resume();
}

// The skip item, if the page has one.
Node* skipItem() {
    return shownNode(StoryScene::kSkipItemTag);
}

TEST_F(Story, TheFirstNarrationOfARunHasNoSkipAndEscapeDoesNothing) {
    EXPECT_EQ(skipItem(), nullptr);
    const std::string trace =
        session.run("key escape\nframes 2\n" + presses(3) + "key escape\nframes 2");
    EXPECT_EQ(countTraceLines(trace, anyTime("scene replace MainScene")), 0);
    EXPECT_EQ(shownText(), GameState::storyLines[3]);
}

// Every later narration of the run (after a new game from the pause menu, the game over or the
// ending: each shows a new one) goes straight to the room by its item or the Escape key, as the
// twelfth press does: the voice stopped and the room entered, once however quickly pressed.
TEST_F(Story, EveryLaterNarrationSkipsStraightIntoTheRoom) {
    const struct {
        const char* name;
        int pagesFirst;
        bool byKey;
    } kWays[] = {
        {"the item on the first page", 0, false},
        {"Escape on the first page", 0, true},
        {"the item during a voice line", 6, false},
        {"Escape during a voice line", 6, true},
    };
    for (const auto& way : kWays) {
        session.show(StoryScene::create());
        session.run("frames 1");
        ASSERT_NE(skipItem(), nullptr) << way.name;
        press(way.pagesFirst);
        // Twice before the next frame: the room comes once.
        const std::string point = middleOf(skipItem());
        const std::string skip =
            way.byKey ? "key escape\n" : "down " + point + "\nup " + point + "\n";
        const std::string trace = session.run(skip + skip + "frames 2\ndump");
        EXPECT_TRUE(traceHasInOrder(
            trace, {anyTime(kStopEffects), anyTime("scene replace MainScene"), "stack: MainScene"}))
            << way.name;
        EXPECT_EQ(countTraceLines(trace, anyTime("scene replace MainScene")), 1) << way.name;
        // No page turned on the way: no narration sound starts.
        EXPECT_EQ(countTraceLines(trace, R"(re:.* audio effect sound/(voice/.*|yifu\.ogg) .*)"), 0)
            << way.name << trace;
    }
}

// In the top right corner, in the text's face and size, clear of the text and the next button.
TEST_F(Story, TheSkipItemStandsInTheTopRightCornerClearOfTheOthers) {
    session.show(StoryScene::create());
    session.run("frames 1");
    EXPECT_TRUE(traceHasInOrder(session.run("dump"),
                                {R"(re:    Menu tag=-1 z=2 pos=\(470,637\) .*)",
                                 R"(re:      MenuItemLabel tag=3 .* anchor=\(1,1\) .*)",
                                 R"(re:        Label .*text="跳过" font="楷体" fontsize=24 .*)"}));
    Node* skip = skipItem();
    ASSERT_NE(skip, nullptr);
    const Size size = skip->getContentSize();
    const Rect box = RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                              skip->getNodeToWorldTransform());
    EXPECT_GE(box.getMinX(), 400);
    EXPECT_LE(box.getMaxX(), 480);
    EXPECT_GE(box.getMinY(), 590);
    EXPECT_LE(box.getMaxY(), 640);
}

}  // namespace
