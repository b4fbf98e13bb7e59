/*
 * Drives QuestionScene through a recording session and checks the trace and node dump it prints.
 * Each test sets the GameState statics the scene reads first: helpPending, timeLeft and the
 * question library. It then shows a scene built from a QuizEntry and runs at least one frame.
 * Answers are given by clicking an option's tag or by raw down/up commands. The tests then look
 * for the sound effect, the replacement by a fresh QuestionScene, the new countdown and the
 * floating feedback label. A right answer adds 12.5 s and a wrong one takes away 3.3 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/QuestionScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// Trace lines for a one-shot effect (loop=0) and for the switch to a fresh quiz; tests wrap them
// in anyTime so the time stamp in front is ignored.
const char* const kRing = "audio effect sound/ring.wav loop=0";
const char* const kError = "audio effect sound/error.wav loop=0";
const char* const kNextQuestion = "scene replace QuestionScene";
// Each option's item is tagged with the option's index.
std::string clickOption(int index) {
    // clickOn targets an item by tag, so an option's index and its tag must stay equal for this to
    // hit the right option.
    return clickOn(index);
}

// Texts in plain ASCII read the same in the stored and the shown encoding.
QuizEntry entry(int answer, std::vector<std::string> options = {"1", "2", "3", "4"}) {
    QuizEntry made;
    made.imageName = "Question-1.png";
    made.text = "1 + 1 = ?";
    made.options = std::move(options);
    // answer is matched against the clicked option's index; tests also pass 7, beyond all four
    // options, and the exit item's tag 15.
    made.answer = answer;
    return made;
}

// Turns off the help panel that would otherwise pause the game, so every quiz starts with the
// clock running.
class Quiz : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // As the first room leaves it for every quiz.
        GameState::helpPending = false;
    }

    void ask(const QuizEntry& question, float timeLeft = 60) {
        // Set before create so the new scene's countdown starts from it; the layout test expects
        // the 60 shown here.
        GameState::timeLeft = timeLeft;
        session.show(QuestionScene::create(question));
        // One frame is enough for the shown scene to replace the running one; the trace must
        // record that replacement.
        const std::string trace = session.run("frames 1");
        ASSERT_TRUE(traceHasInOrder(trace, {anyTime(kNextQuestion)})) << trace;
    }
};

TEST_F(Quiz, LaysOutPictureQuestionOptionsAndExit) {
    ask(entry(1));
    const std::string dump = session.run("dump");
    // Options stack 55 points apart under the menu at y 422, so tag n sits at y -55·n; the exit
    // item, tag 15, sits further down at -250, and the countdown label, tag 800, shows the 60
    // seconds ask set.
    EXPECT_TRUE(traceHasInOrder(
        dump,
        {R"(re:    Sprite .* pos=\(240,320\) anchor=\(0.5,0.5\) .* scale=1.3 .*frame="Question-1.png")",
         R"(re:    Label .* pos=\(70,422\) anchor=\(0,0\) size=\(288,130\) .*text="1 \+ 1 = \?" font="楷体" fontsize=30 color=\(0,0,0\))",
         R"(re:    Menu .* pos=\(240,422\) .*)",
         R"(re:      MenuItemFont tag=0 .* pos=\(0,0\) .*text="1" .*fontsize=24 color=\(0,0,0\))",
         R"(re:      MenuItemFont tag=1 .* pos=\(0,-55\) .*text="2" .*color=\(0,0,0\))",
         R"(re:      MenuItemFont tag=2 .* pos=\(0,-110\) .*text="3" .*color=\(0,0,0\))",
         R"(re:      MenuItemFont tag=3 .* pos=\(0,-165\) .*text="4" .*color=\(0,0,0\))",
         R"(re:      MenuItemFont tag=15 .* pos=\(0,-250\) .*text="退出电视" .*color=\(255,255,255\))",
         R"(re:    Label tag=800 z=1000 .*text="倒计时 : 60".*)"}))
        << dump;
}

// Starting from 10 s, a right answer gives 10 + 12.5 = 22.5 and a wrong one gives 10 − 3.3 = 6.7,
// the texts the new countdown must show.
TEST_F(Quiz, AnswersChangeTheTimeAndBringTheNextQuestionWithFeedback) {
    const struct {
        const char* what;
        int option;
        const char* shownTime;
        const char* sound;
        const char* feedback;
    } kCases[] = {
        {"right", 1, "22.5", kRing,
         R"(text="答对奖励12.5秒" font="华文琥珀" fontsize=50 color=\(20,80,200\))"},
        {"wrong", 2, "6.7", kError,
         R"(text="答错！减3.3秒" font="华文琥珀" fontsize=50 color=\(180,20,80\))"},
    };
    for (const auto& c : kCases) {
        // Asking again for each case resets the clock to 10, so the second case does not start
        // from the first one's result.
        ask(entry(1), 10);
        // The feedback label is expected directly under the scene, indented less than the new
        // QuestionScene's own nodes, so it survives the scene change.
        const std::string trace = session.run(clickOption(c.option) + "\nframes 1\ndump");
        EXPECT_TRUE(traceHasInOrder(
            trace,
            {anyTime(c.sound), anyTime(kNextQuestion), "stack: QuestionScene",
             "re:  QuestionScene .*",
             std::string("re:    Label tag=800 .*text=\"倒计时 : ") + c.shownTime + "\".*",
             std::string(R"(re:  Label .* pos=\(240,320\) anchor=\(0.5,0.5\) .*)") + c.feedback}))
            << c.what << "\n"
            << trace;
        // Exactly one effect per answer: either ring or error, never both.
        EXPECT_EQ(countTraceLines(trace, "re:.* audio effect .*"), 1) << c.what;
    }
}

TEST_F(Quiz, TwoPressesWithinOneFrameCountTheAnswerOnce) {
    ask(entry(1), 10);
    const std::string option = middleOf(1);
    // Raw down/up pairs both land before any frame runs, unlike clickOn followed by its own frame.
    const std::string press = "down " + option + "\nup " + option + "\n";
    const std::string trace = session.run(press + press + "frames 1");
    EXPECT_EQ(countTraceLines(trace, "re:.* audio effect .*"), 1) << trace;
    // Only one reward counted: 10 + 12.5 = 22.5, not 35.
    EXPECT_NEAR(GameState::timeLeft, 22.5, 0.05);
}

TEST_F(Quiz, FeedbackStaysHalfASecondThenFadesRisingAndGoes) {
    ask(entry(0));
    // Answer 0 with option 0 clicked is right, so the reward text appears.
    session.run(clickOption(0) + "\nframes 1");
    const char* const feedback = "re:  Label .*text=\"答对奖励12.5秒\".*";
    // At 0.4 s the label still sits where it appeared, fully opaque.
    EXPECT_TRUE(traceHasInOrder(session.run("wait 0.4\ndump"),
                                {R"(re:  Label .* pos=\(240,320\) .* opacity=255 .*)"}));
    // At 0.8 s it has risen 60 points, from 320 to 380, and faded to nothing.
    EXPECT_TRUE(traceHasInOrder(session.run("wait 0.4\ndump"),
                                {R"(re:  Label .* pos=\(240,380\) .* opacity=0 .*)"}));
    // It is still in the tree at 1.2 s but gone by 1.35 s.
    EXPECT_EQ(countTraceLines(session.run("wait 0.4\ndump"), feedback), 1);
    EXPECT_EQ(countTraceLines(session.run("wait 0.15\ndump"), feedback), 0);
}

TEST_F(Quiz, ExitLeavesTheTimeAloneEvenWhenTheAnswerIsFifteen) {
    // The answer equals the exit item's tag, so a click on exit would also match as a right answer
    // if the two were not told apart.
    ask(entry(QuestionScene::kExitTvTag), 10);
    const std::string trace = session.run(clickOn(QuestionScene::kExitTvTag) + "\nframes 1");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene replace MainScene")})) << trace;
    EXPECT_EQ(countTraceLines(trace, "re:.* audio effect .*"), 0);
    // Only the ticks of the frames in between have passed.
    EXPECT_LE(GameState::timeLeft, 10);
    // No 12.5 s reward and no 3.3 s penalty: the time stays between 9.85 and 10.
    EXPECT_GT(GameState::timeLeft, 9.85);
}

TEST_F(Quiz, AnAnswerMatchingNoOptionMakesEveryOptionWrong) {
    for (int option = 0; option < 4; ++option) {
        // 7 matches no option index, so each of the four clicks must count as wrong and still
        // bring the next question.
        ask(entry(7));
        const std::string trace = session.run(clickOption(option) + "\nframes 1");
        EXPECT_TRUE(traceHasInOrder(trace, {anyTime(kError), anyTime(kNextQuestion)}))
            << "option " << option << "\n"
            << trace;
    }
}

TEST_F(Quiz, AWrongAnswerBelowThePenaltyEndsTheGameOnTheNextTick) {
    // A wrong answer takes 3.3 s from 3.2 s and leaves -0.1, below zero; the 0.2 s wait lets a
    // tick see it and end the game.
    ask(entry(0), 3.2f);
    const std::string trace = session.run(clickOption(1) + "\nwait 0.2");
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime(kError), anyTime(kNextQuestion), anyTime("scene replace GameOverScene")}))
        << trace;
    EXPECT_LT(GameState::timeLeft, 0);
}

TEST_F(Quiz, AnOptionWithoutTextIsLeftOutAndTheOthersKeepTheirIndex) {
    // Option 1 is empty; option "3" keeps index 2, which is also the answer.
    QuizEntry gap = entry(2, {"1", "", "3"});
    GameState::timeLeft = 60;
    // Built by hand rather than through ask so the null check runs and the log line is caught in
    // the first frame's trace.
    QuestionScene* layer = QuestionScene::create(gap);
    ASSERT_NE(layer, nullptr);
    session.show(layer);
    const std::string trace = session.run("frames 1\ndump");
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime("log QuestionScene: option 1 of the question has no text and is left out"),
                R"(re:      MenuItemFont tag=0 .* pos=\(0,0\) .*text="1".*)",
                R"(re:      MenuItemFont tag=2 .* pos=\(0,-55\) .*text="3".*)",
                R"(re:      MenuItemFont tag=15 .*)"}))
        << trace;
    // The third option, on the second line, is still the right one.
    EXPECT_TRUE(traceHasInOrder(session.run(clickOption(2) + "\nframes 1"), {anyTime(kRing)}));
}

TEST_F(Quiz, WithAnEmptyLibraryAnAnswerLogsAndChangesNothing) {
    ask(entry(0), 10);
    // Emptying the library after the scene is shown makes the answer itself meet the empty case.
    GameState::questions.clear();
    const std::string trace = session.run(clickOption(0) + "\nframes 2");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("log QuestionScene: the question library is "
                                                "empty; the answer counts for nothing")}));
    // No scene change and no sound; the clock only ticks down from 10.
    EXPECT_EQ(countTraceLines(trace, "re:.* (scene|audio) .*"), 0) << trace;
    EXPECT_LE(GameState::timeLeft, 10);
}

}  // namespace
