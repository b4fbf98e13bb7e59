/*
 * Checks the ending scene against a timeline measured from the trace time of its replace line: the
 * slab sound and music stop on entry, the ending music at 5 s, the outdoor loop at 9.4 s, five
 * narration texts fading in and out, then a replay item and a record of times at about 25.4 s.
 * enter sets the clock and shows the scene, runUntil waits until a given time after entry, and
 * shownTexts and replayMenu read the layer's children directly. The record test runs six escapes
 * in one fixture, so the best time carries from each escape to the next.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/BaseScene.h"
#include "scenes/GameWin.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// The trace time of this line is the zero that entered holds and that runUntil counts from.
const char* const kEnter = "scene replace GameWin";
// Looping music and a looping effect are each expected to start exactly once; a second start shows
// up in the counts below.
const char* const kEndingMusic = "audio music sound/GameWinBG.mp3 loop=1";
const char* const kOutdoorLoop = "audio effect sound/GameWinEff.wav loop=1";
// Where the replay item comes up.
const char* const kClickWhereReplayComes = "click 240 320";

// One closing text on screen: which narration entry, and how opaque.
struct Shown {
    // Index into GameState::storyLines, or -1 when the label's text matches no entry.
    int line;
    int opacity;
};

class Ending : public ScreenTest {
protected:
    // Shows a new ending with only a moment left on the clock, unless told otherwise; it runs
    // after one frame.
    void enter(float timeLeft = 0.05f) {
        // The clock is set before the scene is created and shown, so the scene and its record see
        // this value.
        GameState::timeLeft = timeLeft;
        session.show(GameWin::create());
        // A paused director's first frame is skipped; the switch comes in the next.
        entry = session.run("frames 1");
        // A negative time means the replace line did not appear in the first frame's trace.
        if (timeOfTraceLine(entry, anyTime(kEnter)) < 0) {
            entry += session.run("frames 1");
        }
        entered = timeOfTraceLine(entry, anyTime(kEnter));
        ASSERT_GE(entered, 0) << entry;
    }

    // Runs until the given time after the ending came on screen; returns the trace of the way.
    std::string runUntil(double secondsIn) {
        std::ostringstream wait;
        // Subtracts the time already spent since entry: with entered 100.0, a clock of 103.2 and
        // secondsIn 5, it waits 1.8 s.
        wait << "wait " << secondsIn - (session.clock() - entered);
        return session.run(wait.str());
    }

    // Takes the running scene's first child as the ending layer; dynamic_cast gives null if it is
    // something else.
    static GameWin* layer() {
        return dynamic_cast<GameWin*>(
            Director::getInstance()->getRunningScene()->getChildren().front());
    }

    // The closing texts now on the layer, in the order they were added.
    static std::vector<Shown> shownTexts() {
        std::vector<Shown> shown;
        for (Node* child : layer()->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label == nullptr) {
                continue;
            }
            int line = -1;
            // The loop does not stop at a match, so if two entries had the same text the later
            // index would be kept.
            for (int i = 0; i < static_cast<int>(GameState::storyLines.size()); ++i) {
                if (GameState::storyLines[i] == label->getString()) {
                    line = i;
                }
            }
            shown.push_back({line, label->getOpacity()});
        }
        return shown;
    }

    // Returns the first Menu child, which is null until the replay item has been added.
    static Menu* replayMenu() {
        for (Node* child : layer()->getChildren()) {
            if (auto* menu = dynamic_cast<Menu*>(child)) {
                return menu;
            }
        }
        return nullptr;
    }

    std::string entry;
    double entered = 0;
};

// Both markers lie outside 0..255, so they cannot clash with a real opacity. The check accepts any
// value strictly between 0 and 255 for either marker, so it does not tell rising from fading.
constexpr int kRising = -1;  // between transparent and opaque, on its way in
constexpr int kFading = -2;  // between opaque and transparent, on its way out
constexpr int kOpaque = 255;

TEST_F(Ending, SlabSoundAndNoRoomMusicOrClockFromTheStart) {
    enter();
    EXPECT_TRUE(traceHasInOrder(entry, {anyTime("audio effect sound/Rock.wav loop=0"),
                                        anyTime("audio music-stop"), anyTime(kEnter)}));
    // The ending is shown without the countdown label.
    EXPECT_EQ(layer()->getChildByTag(BaseScene::kCountdownLabelTag), nullptr);

    // A moment was left on the clock; it is never taken.
    const std::string trace = runUntil(30);
    // Running to 30 s with 0.05 s left must bring no scene change, and the clock must stay exactly
    // as it was set.
    EXPECT_EQ(countTraceLines(trace, "re:.* scene .*"), 0) << trace;
    EXPECT_FLOAT_EQ(GameState::timeLeft, 0.05f);
}

TEST_F(Ending, EndingMusicAtFiveSecondsAndTheOutdoorLoopAtNinePointFour) {
    enter();
    const std::string trace = runUntil(27);
    ASSERT_EQ(countTraceLines(trace, anyTime(kEndingMusic)), 1) << trace;
    ASSERT_EQ(countTraceLines(trace, anyTime(kOutdoorLoop)), 1) << trace;
    // Actions take their first step in the frame after the switch.
    EXPECT_NEAR(timeOfTraceLine(trace, anyTime(kEndingMusic)) - entered, 5.0, 0.05);
    EXPECT_NEAR(timeOfTraceLine(trace, anyTime(kOutdoorLoop)) - entered, 9.4, 0.05);
    // Exactly two audio lines in 27 s: the ending music and the outdoor loop, with no stops or
    // other effects.
    EXPECT_EQ(countTraceLines(trace, "re:.* audio (music|effect|stop-effects|music-stop).*"), 2);
}

// Each moment lists the texts expected on the layer in child order. At 13.5 s, text 13 is still
// fading while 14 rises, so two labels overlap; by 25.9 s every label is gone.
TEST_F(Ending, FiveTextsComeAndGoOnTheirTimeline) {
    const struct {
        double at;
        std::vector<Shown> shown;
    } kMoments[] = {
        {4.9, {}},
        {5.1, {{12, kRising}}},
        {5.3, {{12, kOpaque}}},
        {9.2, {{12, kFading}}},
        {9.5, {{13, kRising}}},
        {13.5, {{13, kFading}, {14, kRising}}},
        {13.9, {{14, kOpaque}}},
        {17.5, {{14, kFading}, {15, kRising}}},
        {21.7, {{15, kFading}, {16, kOpaque}}},
        {25.9, {}},
        {40, {}},
    };
    enter();
    for (const auto& moment : kMoments) {
        runUntil(moment.at);
        const std::vector<Shown> shown = shownTexts();
        // ASSERT rather than EXPECT, because the per-index loop below would read past want's end
        // on a size mismatch.
        ASSERT_EQ(shown.size(), moment.shown.size()) << "at " << moment.at << " s";
        for (size_t i = 0; i < shown.size(); ++i) {
            const Shown& want = moment.shown[i];
            EXPECT_EQ(shown[i].line, want.line) << "at " << moment.at << " s";
            if (want.opacity == kRising || want.opacity == kFading) {
                EXPECT_GT(shown[i].opacity, 0) << "at " << moment.at << " s";
                EXPECT_LT(shown[i].opacity, 255) << "at " << moment.at << " s";
            } else {
                EXPECT_EQ(shown[i].opacity, want.opacity) << "at " << moment.at << " s";
            }
        }
    }
}

TEST_F(Ending, EachTextStartsTransparent) {
    enter();
    runUntil(4.99);
    // Steps one frame at a time, up to 10 frames, until the first label appears, so its opacity is
    // read in the frame it arrived.
    for (int frames = 0; shownTexts().empty() && frames < 10; ++frames) {
        session.run("frames 1");
    }
    const std::vector<Shown> shown = shownTexts();
    ASSERT_EQ(shown.size(), 1u);
    // Below 64, a quarter of full opacity, shows the text is added near transparent and not
    // already faded in.
    EXPECT_LT(shown[0].opacity, 64);
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re: +Label .* pos=\(240,320\) .* size=\(480,213\) .*font="楷体" fontsize=34 .*)"}));
}

TEST_F(Ending, ReplayItemAt25Point4AtSixtyPoints) {
    enter();
    // 25.3 s and 25.5 s bracket the item's appearance at 25.4 s.
    runUntil(25.3);
    EXPECT_EQ(replayMenu(), nullptr);
    // Nothing reacts before the item is there.
    EXPECT_EQ(countTraceLines(session.run(kClickWhereReplayComes), "re:.* (scene|audio) .*"), 0);

    runUntil(25.5);
    ASSERT_NE(replayMenu(), nullptr);
    // getFontSize reads the shared MenuItemFont size, which the ending leaves at 60; the replay
    // test below checks that it is still 60 on the title.
    EXPECT_EQ(MenuItemFont::getFontSize(), 60);
    EXPECT_TRUE(traceHasInOrder(session.run("dump"),
                                {R"(re: +Menu .* pos=\(0,0\) anchor=\(0,0\) .*)",
                                 R"(re: +MenuItemFont tag=15 .* pos=\(240,320\) .*)",
                                 R"(re: +Label .*text="重玩" font="[^"]*" fontsize=60 .*)"}));

    // Only one item, however long the player waits.
    runUntil(60);
    // Exactly one item by 60 s shows the item is added only once.
    EXPECT_EQ(countTraceLines(session.run("dump"), "re: +MenuItemFont .*"), 1);
}

TEST_F(Ending, ReplayStartsANewGameAtTheTitle) {
    enter();
    runUntil(26);
    // Moves the state away from a new game, so only a reset by the replay item can match
    // newGameStateLine(true).
    GameState::keyHidden = false;
    GameState::letterInBed = false;
    GameState::helpPending = false;
    GameState::bagItems[0]->itemId = 502;

    // The expected order is title music, the effects stopped (which ends the outdoor loop), the
    // switch to HelloWorld, then the new-game state.
    const std::string trace = session.run(clickOn(GameWin::kReplayItemTag) + "\nframes 2\nstate");
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime("audio music sound/startBG.wav loop=1"), anyTime("audio stop-effects"),
                anyTime("scene replace HelloWorld"), anyTime(newGameStateLine(true))}));
    // The title still comes up at the size the ending left.
    EXPECT_EQ(MenuItemFont::getFontSize(), 60);
}

TEST_F(Ending, EnteredWhileThePauseHoldsItStillPlaysToTheReplayItem) {
    // The director is paused before entry; the entry trace must show a resume ahead of the
    // replace.
    Director::getInstance()->pause();
    enter();
    EXPECT_TRUE(traceHasInOrder(entry, {anyTime("director resume"), anyTime(kEnter)}));
    EXPECT_FALSE(Director::getInstance()->isPaused());

    const std::string trace = runUntil(26);
    EXPECT_EQ(countTraceLines(trace, anyTime(kEndingMusic)), 1);
    EXPECT_NE(replayMenu(), nullptr);
}

TEST_F(Ending, OtherTagsDoNothing) {
    enter();
    MenuItemFont* stray = MenuItemFont::create("x");
    // Tag 16 is not the replay item's tag 15, so the callback must trace nothing.
    stray->setTag(16);
    layer()->menuCallback(stray);
    EXPECT_EQ(countTraceLines(session.run("frames 2"), "re:.* (audio|director|scene) .*"), 0);
}

// The escape's record: what this one left and the best so far, a practice escape shown but not
// counted, in the order of one run's escapes.
TEST_F(Ending, TheRecordSaysWhatThisEscapeLeftAndTheBestSoFar) {
    // Worked values: 42.54 shows as 42.5, 50.06 as 50.1 and 0.05 as 0.1, while 30 and 12 show
    // without a decimal. Stopped escapes carry the practice mark and never change the best, even
    // 95, which is higher than 42.5. A half-speed escape of 50.1 does replace the best.
    const struct {
        ClockSpeed speed;
        float timeLeft;
        const char* thisOne;
        const char* best;
    } kEscapes[] = {
        {ClockSpeed::Stopped, 30, "本次剩余 : 30秒（练习，不计）", "最佳纪录 : 暂无"},
        {ClockSpeed::Normal, 42.54f, "本次剩余 : 42.5秒", "最佳纪录 : 42.5秒"},
        {ClockSpeed::Normal, 12, "本次剩余 : 12秒", "最佳纪录 : 42.5秒"},
        {ClockSpeed::Stopped, 95, "本次剩余 : 95秒（练习，不计）", "最佳纪录 : 42.5秒"},
        {ClockSpeed::Half, 50.06f, "本次剩余 : 50.1秒", "最佳纪录 : 50.1秒"},
        {ClockSpeed::Normal, 0.05f, "本次剩余 : 0.1秒", "最佳纪录 : 50.1秒"},
    };
    for (const auto& escape : kEscapes) {
        // The clock speed is stored before each enter, so each escape is recorded under its own
        // speed.
        SettingsStore::instance().settings().clockSpeed = escape.speed;
        enter(escape.timeLeft);
        runUntil(25.5);
        const std::string trace = session.run("dump");
        EXPECT_TRUE(traceHasInOrder(trace, {R"(re:    Node tag=16 .*)",
                                            std::string(R"(re:      Label tag=17 .*text=")") +
                                                escape.thisOne + R"(" font="楷体" fontsize=28 .*)",
                                            std::string(R"(re:      Label tag=18 .*text=")") +
                                                escape.best + R"(" font="楷体" fontsize=28 .*)"}))
            << escape.thisOne;
    }
}

// With the replay item and not before, under it and inside the window, rising into view.
TEST_F(Ending, TheRecordComesUnderTheReplayItem) {
    // Enters with 42 s left so that the record has numbers to show.
    enter(42);
    runUntil(25.3);
    EXPECT_EQ(layer()->getChildByTag(GameWin::kRecordTag), nullptr);
    runUntil(25.45);
    Node* record = layer()->getChildByTag(GameWin::kRecordTag);
    ASSERT_NE(record, nullptr);
    const Rect replay = shownNode(GameWin::kReplayItemTag)->getBoundingBox();
    float above = replay.getMinY();
    // Walks the this-escape line, then the best line. Each must end at or below the bottom of the
    // node above it (first the replay item), stay inside x 0..480 and above y 0, be centred at x
    // 240, and still be below full opacity at 25.45 s.
    for (int tag : {GameWin::kThisEscapeTag, GameWin::kBestTag}) {
        Node* line = record->getChildByTag(tag);
        ASSERT_NE(line, nullptr);
        const Rect box = line->getBoundingBox();
        EXPECT_LT(line->getOpacity(), 255) << tag;
        EXPECT_LE(box.getMaxY(), above) << tag;
        EXPECT_GE(box.getMinX(), 0) << tag;
        EXPECT_LE(box.getMaxX(), 480) << tag;
        EXPECT_GT(box.getMinY(), 0) << tag;
        EXPECT_FLOAT_EQ(box.getMidX(), 240) << tag;
        above = box.getMinY();
    }
    runUntil(26);
    // By 26 s the rise has finished and the best line is fully opaque.
    EXPECT_EQ(record->getChildByTag(GameWin::kBestTag)->getOpacity(), 255);
}

}  // namespace
