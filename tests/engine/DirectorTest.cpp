/*
 * Tests the Director's scene stack and frame loop with journaling Screen layers. Each Screen
 * records enter, exit, cleanup and destruction into the fixture's journal and counts its update
 * passes. A trace sink collects the director's trace lines. Tests request run, replace, push, pop,
 * pause and end between frames, from timers and from actions, then step frames and compare the
 * journal, the trace and the scene stack. Requests take effect at a frame, not at the call.
 */
#include <algorithm>
#include <functional>

#include "EngineTest.h"
#include "Misuse.h"

#include "base/Trace.h"

USING_NS_CC;

namespace {

// A screen layer that notes its lifecycle and counts scheduler passes while running.
class Screen : public Layer {
public:
    // Sets the journal pointer and name before handing the layer out autoreleased; the journal
    // must outlive the layer, since the destructor writes to it.
    static Screen* create(std::vector<std::string>* journal, const std::string& name) {
        auto* layer = new Screen();
        layer->init();
        layer->_journal = journal;
        layer->_name = name;
        layer->autorelease();
        return layer;
    }
    ~Screen() override { _journal->push_back(_name + " destroyed"); }
    void onEnter() override {
        Layer::onEnter();
        _journal->push_back(_name + " enter");
    }
    void onExit() override {
        Layer::onExit();
        _journal->push_back(_name + " exit");
    }
    void cleanup() override {
        Layer::cleanup();
        _journal->push_back(_name + " cleanup");
    }
    // Counts scheduler passes; screenScene enables them with scheduleUpdate.
    void update(float) override { ++updates; }
    int updates = 0;

private:
    std::vector<std::string>* _journal = nullptr;
    std::string _name;
};

}  // namespace

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Every director trace line is kept in traced for comparison.
        trace::setSink([this](const std::string& line) { traced.push_back(line); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The sink captures this, so it is cleared after engine teardown and before the fixture
        // goes away.
        trace::setSink(nullptr);
    }
    Scene* screenScene(const std::string& name, Screen** layer = nullptr) {
        Scene* scene = Scene::create();
        Screen* screen = Screen::create(&journal, name);
        screen->scheduleUpdate();
        scene->addChild(screen);
        if (layer) {
            *layer = screen;
        }
        return scene;
    }
    std::vector<std::string> journal;
    std::vector<std::string> traced;
};

TEST_F(DirectorTest, RunWithScene_SkipsOneFrameThenSwitches) {
    director()->runWithScene(screenScene("A"));
    // runWithScene only takes effect on the second frame; the first leaves no running scene.
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    frames(1);
    ASSERT_NE(director()->getRunningScene(), nullptr);
    EXPECT_EQ(traced, std::vector<std::string>{"scene run Screen"});
    EXPECT_EQ(journal, std::vector<std::string>{"A enter"});
}

TEST_F(DirectorTest, ReplaceRequestedBetweenFrames_OldSceneGetsOneMoreUpdateFirst) {
    Screen* a = nullptr;
    director()->runWithScene(screenScene("A", &a));
    // Two frames to start A, then three updates.
    frames(2 + 3);
    // Retained so A can still be read after the switch; this release must then be what destroys
    // it.
    a->retain();
    const int before = a->updates;
    director()->replaceScene(screenScene("B"));
    EXPECT_EQ(journal.back(), "A enter");  // nothing happens until the frame
    frames(1);
    EXPECT_EQ(a->updates, before + 1);
    // In one frame, A gets its last update, then exits and is cleaned up, then B enters.
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A exit", "A cleanup", "B enter"}));
    a->release();
    EXPECT_EQ(journal.back(), "A destroyed");
}

TEST_F(DirectorTest, ReplaceRequestedFromATimer_TakesEffectInTheSameFrame) {
    Scene* a = screenScene("A");
    director()->runWithScene(a);
    frames(2);
    Scene* b = screenScene("B");
    b->retain();
    // A zero-delay once-timer still waits one frame for its clock to start, then fires, and the
    // replace lands in that same frame.
    a->scheduleOnce([b](float) { Director::getInstance()->replaceScene(b); }, 0, "switch");
    frames(1);  // starts the once-timer's clock
    EXPECT_NE(director()->getRunningScene(), b);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
    b->release();
}

TEST_F(DirectorTest, SwitchRequestedMidPass_RestOfThePassStillRuns) {
    Scene* a = screenScene("A");
    director()->runWithScene(a);
    frames(2);
    auto* later = Recorder::create();
    a->addChild(later);
    // This timer requests a replace on every pass, and later's zero-interval tick is scheduled
    // after it.
    a->schedule([](float) { Director::getInstance()->replaceScene(Scene::create()); }, "switch");
    later->schedule(schedule_selector(Recorder::tick), 0);
    later->retain();
    frames(1);  // both clocks start
    frames(1);
    // later ticks once in the pass where the switch was requested.
    EXPECT_EQ(later->ticks.size(), 1u);
    EXPECT_NE(director()->getRunningScene(), a);
    frames(3);
    EXPECT_EQ(later->ticks.size(), 1u);  // cleaned up with its scene
    later->release();
}

TEST_F(DirectorTest, ActionCallbackSwitchingScenes_SwitchesOnceInThatFrame) {
    Scene* a = screenScene("A");
    director()->runWithScene(a);
    frames(2);
    Scene* b = screenScene("B");
    b->retain();
    a->runAction(Sequence::create(CallFunc::create([b] { Director::getInstance()->pushScene(b); }),
                                  CallFunc::create([] { Director::getInstance()->popScene(); }),
                                  nullptr));
    frames(1);
    // The pop undid the pending push within the frame, so A stays running and B is never entered.
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B enter"), 0);
    b->release();
}

TEST_F(DirectorTest, PushAndPop_PauseAndResumeTheCoveredScene) {
    Screen* a = nullptr;
    director()->runWithScene(screenScene("A", &a));
    frames(2);
    auto* recorder = Recorder::create();
    a->addChild(recorder);
    recorder->schedule(schedule_selector(Recorder::tick), 0.1f);
    // At 1/45 s per frame, three frames after the clock starts give 3/45 s, under the 0.1 s
    // interval.
    frames(1 + 3);  // 0.067 s accumulated
    director()->pushScene(screenScene("B"));
    frames(1);
    // Pushing exits A without cleaning it up, so its timers survive but stay frozen.
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A exit", "B enter"}));
    const int updates = a->updates;
    frames(50);
    // The covered scene gets no updates and no timer ticks over 50 frames.
    EXPECT_EQ(a->updates, updates);
    EXPECT_TRUE(recorder->ticks.empty());
    director()->popScene();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A exit", "B enter", "B exit",
                                                 "B cleanup", "B destroyed", "A enter"}));
    frames(2);  // the kept 0.067 s plus two frames passes 0.1 s
    EXPECT_EQ(recorder->ticks.size(), 1u);
    EXPECT_EQ(traced, (std::vector<std::string>{"scene run Screen", "scene push Screen",
                                                "scene pop Screen"}));
}

TEST_F(DirectorTest, TwoReplacesBeforeTheSwitch_LastWinsAndTheFirstIsCleanedUp) {
    director()->runWithScene(screenScene("A"));
    frames(2);
    Screen* b = nullptr;
    director()->replaceScene(screenScene("B", &b));
    director()->replaceScene(screenScene("C"));
    // The second replace cleans up the pending B at once, before any frame, and B is never
    // entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "B cleanup"}));
    frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "C enter"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B enter"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B destroyed"), 1);
    // Only C remains on the stack.
    EXPECT_EQ(director()->getSceneStack().size(), 1u);
}

TEST_F(DirectorTest, ReplaceUnderAPushedScene_KeepsTheSceneBelowAlive) {
    director()->runWithScene(screenScene("A"));
    frames(2);
    director()->pushScene(screenScene("B"));
    frames(1);
    director()->replaceScene(screenScene("C"));
    frames(1);
    // Replace swaps only the top scene: B is destroyed, A stays below, and the stack keeps two
    // scenes.
    EXPECT_EQ(director()->getSceneStack().size(), 2u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A destroyed"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B destroyed"), 1);
}

TEST_F(DirectorTest, Pause_StopsUpdatesSlowsFramesAndSkipsOneFrame) {
    Screen* a = nullptr;
    director()->runWithScene(screenScene("A", &a));
    frames(2 + 1);
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    // Paused frames slow to 0.25 s; resume restores the 1/45 s the fixture runs at.
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 0.25);
    const int updates = a->updates;
    const unsigned int drawn = director()->getTotalFrames();
    frames(10, 0.25f);
    EXPECT_EQ(a->updates, updates);
    EXPECT_EQ(director()->getTotalFrames(), drawn + 9);  // the first frame after pause skipped
    director()->resume();
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 45);
    frames(1);
    EXPECT_EQ(a->updates, updates);  // skipped: paused time never reaches the scheduler
    frames(1);
    // Only the second frame after resume reaches the scheduler.
    EXPECT_EQ(a->updates, updates + 1);
    EXPECT_EQ(traced.back(), "director resume");
}

TEST_F(DirectorTest, SceneSwitchWhilePaused_StillHappens) {
    director()->runWithScene(screenScene("A"));
    frames(2);
    director()->pause();
    director()->replaceScene(screenScene("B"));
    frames(2, 0.25f);
    // The replace lands even while the director is paused.
    EXPECT_EQ(journal.back(), "B enter");
}

TEST_F(DirectorTest, End_PurgesAtTheNextFrameAndEndsTheView) {
    director()->runWithScene(screenScene("A"));
    frames(2);
    GLView* kept = view;
    kept->retain();
    director()->end();
    // end() is deferred. The next frame purges A through exit, cleanup and destruction and ends
    // the view.
    EXPECT_FALSE(kept->isEnded());
    frames(1);
    EXPECT_TRUE(kept->isEnded());
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A exit", "A cleanup", "A destroyed"}));
    kept->release();
}

TEST_F(DirectorTest, PopOfTheLastScene_EndsTheDirector) {
    director()->runWithScene(screenScene("A"));
    frames(2);
    GLView* kept = view;
    kept->retain();
    // Popping the only scene ends the director at the next frame, as end() does.
    director()->popScene();
    frames(1);
    EXPECT_TRUE(kept->isEnded());
    kept->release();
}

TEST_F(DirectorTest, SceneCallsOutOfTurn_LeaveTheStackAsItWas) {
    director()->runWithScene(screenScene("A"));
    frames(2);
    Scene* running = director()->getRunningScene();
    const struct {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"second run", [] { Director::getInstance()->runWithScene(Scene::create()); },
         "runWithScene ignored"},
        {"null replace", [] { Director::getInstance()->replaceScene(nullptr); },
         "replaceScene with a null scene ignored"},
        {"null push", [] { Director::getInstance()->pushScene(nullptr); },
         "pushScene with a null scene ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call is checked against its misuse message; then two frames pass and the stack must
        // still hold only the running scene.
        EXPECT_MISUSE(c.call(), c.message);
        frames(2);
        EXPECT_EQ(director()->getRunningScene(), running);
        EXPECT_EQ(director()->getSceneStack(), std::vector<Scene*>{running});
    }
    // No new scene was entered and no further trace line was written.
    EXPECT_EQ(journal, std::vector<std::string>{"A enter"});
    EXPECT_EQ(traced, std::vector<std::string>{"scene run Screen"});
}

TEST_F(DirectorTest, PopOrReplaceBeforeAnySceneRuns_IsAMisuse) {
    // Popping an empty stack is reported and does not end the view.
    EXPECT_MISUSE(director()->popScene(), "popScene with an empty stack ignored");
    frames(2);
    EXPECT_FALSE(view->isEnded());
    EXPECT_MISUSE(director()->replaceScene(screenScene("A")), "replaceScene before runWithScene");
#ifdef NDEBUG
    // Release builds run the scene instead.
    frames(2);
    EXPECT_EQ(journal, std::vector<std::string>{"A enter"});
#endif
}

TEST_F(DirectorTest, Sizes_AreTheWindowsWithTheOriginAtZero) {
    // The window is 480 x 640 with nothing cropped, so the visible size equals the window size and
    // the visible origin is zero.
    EXPECT_EQ(director()->getWinSize(), Size(480, 640));
    EXPECT_EQ(director()->getVisibleSize(), Size(480, 640));
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2(0, 0));
}
