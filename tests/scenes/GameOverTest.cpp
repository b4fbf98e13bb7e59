/*
 * Drives the game-over scene through a scripted driver session and checks its trace and node
 * dumps: the hiss and gas music on entry, one death cry at 7.6 s, the message and two items near
 * 10 s, and what restart and quit do. SetUp shows a new scene for each test and records the clock
 * time of its replace line, and every timing check is measured from that time. Tests that click
 * restart or quit first call runToTheEnd, because the items do not exist earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/GameOverScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// The time of this line is the zero for every timing check; SetUp fails if the entry trace lacks
// it.
const char* const kReplace = "scene replace GameOverScene";
const char* const kDeathCry = "audio effect sound/dead2.wav loop=0";
// Where the items come up: restart at the window's centre, quit 40 below.
const char* const kClickWhereRestartComes = "click 240 320";
// These clicks aim at positions rather than tags, because before step 50 there is no node to aim
// at. 280 is 320 minus the 40-point gap, which matches item tag 11 at (0,-40) inside a menu at
// (240,320).
const char* const kClickWhereQuitComes = "click 240 280";

class GameOver : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        entry = enter(GameOverScene::create(), "GameOverScene");
        // A negative time means the replace line was not found; the ASSERT_GE below turns that
        // into a failure that prints the whole entry trace.
        entered = timeOfTraceLine(entry, anyTime(kReplace));
        ASSERT_GE(entered, 0) << entry;
    }

    GameOverScene* layer() const {
        // The first child of the running scene is taken to be the game-over layer; if it is
        // anything else, dynamic_cast yields null.
        return dynamic_cast<GameOverScene*>(
            Director::getInstance()->getRunningScene()->getChildren().front());
    }

    // Runs until the message and the items are there (step 50, about 10 s in).
    std::string runToTheEnd() { return session.run("wait 10.2\ndump"); }

    std::string entry;
    double entered = 0;
};

// Entry must trace the hiss, then the looping music, then the replace, in that order. The dump
// then shows the backdrop, two smoke emitters and the veil (LayerColor tag 2) starting at opacity
// 5.
TEST_F(GameOver, StartsTheHissAndTheLoopingGasMusic) {
    EXPECT_TRUE(
        traceHasInOrder(entry, {anyTime("audio effect sound/gas_open.wav loop=0"),
                                anyTime("audio music sound/gas.wav loop=1"), anyTime(kReplace)}));
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re: +Sprite .* pos=\(240,320\) .*frame="mishi5.png".*)",
         R"(re: +ParticleSystemQuad .* pos=\(145,511\) .*file="smoke3.plist".*)",
         R"(re: +ParticleSystemQuad .* pos=\(330,473\) .*file="smoke3.plist".*)",
         R"(re: +LayerColor tag=2 .* pos=\(0,0\) .* opacity=5 .*color=\(85,174,100\))"}));
}

TEST_F(GameOver, DeathCryOnceAtStep38) {
    const std::string trace = session.run("wait 12");
    ASSERT_EQ(countTraceLines(trace, anyTime(kDeathCry)), 1) << trace;
    // Step 38 at 7.6 s means 0.2 s per step, which also puts step 50 at 10 s; the tolerance is
    // 0.05 s.
    EXPECT_NEAR(timeOfTraceLine(trace, anyTime(kDeathCry)) - entered, 7.6, 0.05);
}

TEST_F(GameOver, MessageAndItemsAppearAtStep50WithTheVeilAt201) {
    // 9.8 s is just before step 50, and the next wait of 0.4 s lands at 10.2 s, just after it.
    const std::string early = session.run("wait 9.8\ndump");
    EXPECT_EQ(countTraceLines(early, "re: +Label .*"), 0);
    EXPECT_EQ(countTraceLines(early, "re: +Menu .*"), 0);

    const std::string trace = session.run("wait 0.4\ndump");
    EXPECT_TRUE(traceHasInOrder(
        trace,
        {"re: +LayerColor tag=2 .* opacity=201 .*",
         R"(re: +Label .* pos=\(240,320\) .* size=\(240,320\) .*text="生死乃兵家常事,大侠请从头再来" font="楷体" fontsize=34 .*)",
         R"(re: +Menu .* pos=\(240,320\) .*)", R"(re: +MenuItemFont tag=10 .* pos=\(0,0\) .*)",
         R"(re: +Label .*text="从头再来".*)", R"(re: +MenuItemFont tag=11 .* pos=\(0,-40\) .*)",
         R"(re: +Label .*text="累觉不爱，放弃治疗".*)"}));

    // No step after the last: the veil stays at 201 and nothing is added again.
    const std::string later = session.run("wait 3\ndump");
    EXPECT_EQ(countTraceLines(later, "re: +LayerColor tag=2 .* opacity=201 .*"), 1);
    EXPECT_EQ(countTraceLines(later, "re: +Menu .*"), 1);
    EXPECT_EQ(countTraceLines(later, anyTime(kDeathCry)), 0);
}

TEST_F(GameOver, ClicksDoNothingBeforeTheItemsAppear) {
    const std::string trace = session.run(std::string("wait 5\n") + kClickWhereRestartComes + "\n" +
                                          kClickWhereQuitComes + "\nwait 1");
    // At 5 s neither item exists, so clicks at their future spots must neither end the director
    // nor start the title music.
    EXPECT_EQ(countTraceLines(trace, anyTime("director end")), 0);
    EXPECT_EQ(countTraceLines(trace, "re:.* audio music sound/startBG\\.wav.*"), 0);
}

TEST_F(GameOver, RestartResetsTheGameAndPlaysTheTitleMusicOnce) {
    runToTheEnd();
    // Moves the state away from a new game (negative clock, flags cleared, first bag slot holding
    // 502), so newGameStateLine(true) can only match if restart reset everything.
    GameState::timeLeft = -0.0996589f;
    GameState::keyHidden = false;
    GameState::letterInBed = false;
    GameState::helpPending = false;
    GameState::bagItems[0]->itemId = 502;

    const std::string trace = session.run(clickOn(GameOverScene::kRestartItemTag) + "\nstate");
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime("audio music sound/startBG.wav loop=0"), anyTime(newGameStateLine(true))}));
    EXPECT_EQ(countTraceLines(trace, anyTime("director end")), 0);
}

TEST_F(GameOver, RestartOpensTheNarrationAtItsFirstPage) {
    runToTheEnd();
    EXPECT_TRUE(traceHasInOrder(session.run(clickOn(GameOverScene::kRestartItemTag) + "\ndump"),
                                {anyTime("scene replace StoryScene"), "stack: StoryScene",
                                 R"(re:    Sprite tag=1 .*frame="mishi1\.png")",
                                 "re:    Label tag=2 .*text=\"你醒来了.*"}));
}

TEST_F(GameOver, QuitEndsTheProgram) {
    runToTheEnd();
    const std::string trace =
        session.run(clickOn(GameOverScene::kQuitItemTag) + "\nwait 1\necho after");
    // "echo after" is in the same script as the click, so its missing trace line shows that the
    // driver stopped with the game; lastStatus is its exit status.
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("director end")}));
    EXPECT_EQ(countTraceLines(trace, "re:.* scene .*"), 0);
    // The driver stops with the game: nothing after the end runs.
    EXPECT_EQ(countTraceLines(trace, anyTime("echo after")), 0);
    EXPECT_EQ(session.lastStatus(), 0);
}

TEST_F(GameOver, OtherTagsDoNothing) {
    MenuItemFont* stray = MenuItemFont::create("x");
    stray->setTag(12);
    const float before = GameState::timeLeft = 3;
    // Calls the callback directly with tag 12, which is neither item (10 and 11 in the dump). The
    // clock must stay at 3, and no audio, director or scene line may follow.
    layer()->menuCallback(stray);
    EXPECT_EQ(GameState::timeLeft, before);
    EXPECT_EQ(countTraceLines(session.run("frames 2"), "re:.* (audio|director|scene) .*"), 0);
}

}  // namespace
