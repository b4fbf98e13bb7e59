/*
 * Drives the engine's scheduler through a running scene and checks what callbacks see. The fixture
 * puts a Recorder node on a fresh scene; its tick, other and update records show when and how
 * often each kind of callback fired. Each test steps frames, sometimes with explicit frame times,
 * and counts or compares those records. A node's first frame after scheduling only starts the
 * clock, which is why many tests step 1 + n frames and expect n firings. The later tests change
 * the timer lists from inside callbacks while the scheduler walks them, and expect the change to
 * take effect without a crash or a stray call.
 */
#include <functional>

#include "EngineTest.h"
#include "Misuse.h"

USING_NS_CC;

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Recorder::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Recorder* node = nullptr;
};

TEST_F(SchedulerTest, TenthSecondTimer_FiresTenTimesPerSecondAt45Fps) {
    // 450 frames of 1/45 s make 10 s, so a 0.1 s interval should fire about 100 times; one tick
    // either way is allowed for rounding.
    node->schedule(schedule_selector(Recorder::tick), 0.1f);
    frames(1);  // starts the clock
    frames(450);
    EXPECT_NEAR(static_cast<double>(node->ticks.size()), 100.0, 1.0);
}

TEST_F(SchedulerTest, FirstUpdate_DiscardsItsFrameTime) {
    node->schedule(schedule_selector(Recorder::tick), 0.1f);
    // The first frame's 0.5 s is dropped, so the 0.1 s timer has nothing yet; the next 0.06 s
    // leaves it short of 0.1 s.
    frames(1, 0.5f);
    EXPECT_TRUE(node->ticks.empty());
    frames(1, 0.06f);
    EXPECT_TRUE(node->ticks.empty());
    frames(1, 0.06f);
    ASSERT_EQ(node->ticks.size(), 1u);
    // The timer reports its whole elapsed time, 0.06 + 0.06 = 0.12 s, rather than the 0.1 s
    // interval.
    EXPECT_NEAR(node->ticks[0], 0.12f, 1e-5);
}

TEST_F(SchedulerTest, LongStall_FiresOnceNotABurst) {
    node->schedule(schedule_selector(Recorder::tick), 0.1f);
    frames(1);
    // A 1 s frame covers ten intervals of 0.1 s, yet the timer fires only once rather than ten
    // times.
    frames(1, 1.0f);
    EXPECT_EQ(node->ticks.size(), 1u);
}

TEST_F(SchedulerTest, ScheduleOnce_FiresOnceAfterItsDelay) {
    node->scheduleOnce(schedule_selector(Recorder::tick), 2.0f);
    // After the clock starts, 89 frames make 89 / 45 ≈ 1.98 s, just short of the 2 s delay; two
    // more reach ≈ 2.02 s.
    frames(1 + 89);
    EXPECT_TRUE(node->ticks.empty());
    frames(2);
    EXPECT_EQ(node->ticks.size(), 1u);
    frames(200);
    EXPECT_EQ(node->ticks.size(), 1u);
    // A one-shot timer removes itself after firing, so 200 more frames add nothing.
    EXPECT_FALSE(node->isScheduled(schedule_selector(Recorder::tick)));
}

TEST_F(SchedulerTest, ScheduleOnceAgain_DoesNotRestartTheWait) {
    node->scheduleOnce(schedule_selector(Recorder::tick), 2.0f);
    frames(1 + 45);
    // Scheduling again 1 s in keeps the first wait: 46 more frames reach 91 / 45 ≈ 2.02 s from the
    // start and fire it; a restarted wait would still need about 1 s.
    node->scheduleOnce(schedule_selector(Recorder::tick), 2.0f);
    frames(46);
    EXPECT_EQ(node->ticks.size(), 1u);
}

TEST_F(SchedulerTest, TimersOfANodeNotRunning_WaitUntilItEnters) {
    Recorder* offstage = Recorder::create();
    // Not yet added to a scene, the node would otherwise be freed while it waits, so it is
    // retained here and released at the end.
    offstage->retain();
    offstage->schedule(schedule_selector(Recorder::tick), 0);
    frames(5);
    EXPECT_TRUE(offstage->ticks.empty());
    scene->addChild(offstage);
    frames(1);  // starts the clock
    frames(3);
    EXPECT_EQ(offstage->ticks.size(), 3u);
    offstage->release();
}

TEST_F(SchedulerTest, PauseAndResume_KeepTheElapsedTime) {
    node->schedule(schedule_selector(Recorder::tick), 0.1f);
    // Three frames of 1/45 s add up to about 0.067 s.
    frames(1 + 3);  // 0.067 s accumulated
    node->pause();
    frames(100);
    EXPECT_TRUE(node->ticks.empty());
    node->resume();
    // The time kept across the pause plus one frame is about 0.089 s, still under 0.1 s; the next
    // frame brings it to about 0.111 s.
    frames(1);
    EXPECT_TRUE(node->ticks.empty());
    frames(1);
    EXPECT_EQ(node->ticks.size(), 1u);
}

TEST_F(SchedulerTest, UnscheduleAllSelectors_StopsTimersAndUpdateButNotActions) {
    node->schedule(schedule_selector(Recorder::tick), 0);
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1, Vec2(45, 0)));
    frames(2);
    node->unscheduleAllSelectors();
    const size_t ticks = node->ticks.size();
    const size_t updates = node->updates.size();
    frames(5);
    EXPECT_EQ(node->ticks.size(), ticks);
    EXPECT_EQ(node->updates.size(), updates);
    // The one-second move has run for about seven frames only, so it is still running;
    // unscheduling all selectors left it alone.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(SchedulerTest, UpdatesRunByPriority_ActionsFirst) {
    std::vector<std::string> order;
    Node* late = Node::create();
    Node* early = Node::create();
    scene->addChild(late);
    scene->addChild(early);
    director()->getScheduler()->scheduleUpdate([&order](float) { order.push_back("late"); }, late,
                                               5, false);
    director()->getScheduler()->scheduleUpdate([&order](float) { order.push_back("early"); }, early,
                                               -5, false);
    node->runAction(CallFunc::create([&order] { order.push_back("action"); }));
    frames(1);
    // Actions run first, then update callbacks in ascending priority order, so -5 comes before 5.
    EXPECT_EQ(order, (std::vector<std::string>{"action", "early", "late"}));
}

TEST_F(SchedulerTest, ScheduleUpdateAgain_ChangesNothing) {
    Scheduler* scheduler = director()->getScheduler();
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    std::vector<std::string> order;
    scheduler->scheduleUpdate([&order](float) { order.push_back("first"); }, first, 0, false);
    scheduler->scheduleUpdate([&order](float) { order.push_back("second"); }, second, 0, false);
    for (int priority : {0, 5, -5}) {
        SCOPED_TRACE(priority);
        // A second scheduleUpdate for a target already updating keeps the first callback, its
        // place in the order and its running state; "again" never appears.
        scheduler->scheduleUpdate([&order](float) { order.push_back("again"); }, first, priority,
                                  true);
        order.clear();
        frames(1);
        EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    }
}

TEST_F(SchedulerTest, CallsWithoutATargetOrCallback_AreRefusedAndScheduleNothing) {
    Scheduler* scheduler = director()->getScheduler();
    const ccSchedulerFunc noop = [](float) {};
    const struct {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"null selector", [&] { scheduler->schedule(nullptr, node, 0.1f, false); },
         "schedule needs a selector and a target"},
        {"null selector target",
         [&] { scheduler->schedule(schedule_selector(Recorder::tick), nullptr, 0.1f, false); },
         "schedule needs a selector and a target"},
        {"empty callback",
         [&] { scheduler->schedule(ccSchedulerFunc(), node, 0.1f, 0, 0, false, "k"); },
         "schedule needs a callback, a target and a key"},
        {"null callback target",
         [&] { scheduler->schedule(noop, nullptr, 0.1f, 0, 0, false, "k"); },
         "schedule needs a callback, a target and a key"},
        {"empty key", [&] { scheduler->schedule(noop, node, 0.1f, 0, 0, false, ""); },
         "schedule needs a callback, a target and a key"},
        {"empty update", [&] { scheduler->scheduleUpdate(ccSchedulerFunc(), node, 0, false); },
         "scheduleUpdate needs a callback and a target"},
        {"null update target", [&] { scheduler->scheduleUpdate(noop, nullptr, 0, false); },
         "scheduleUpdate needs a callback and a target"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After each refused call nothing is registered and three frames bring no tick or update.
        EXPECT_MISUSE(c.call(), c.message);
        EXPECT_EQ(scheduler->timerCount(), 0);
        frames(3);
        EXPECT_TRUE(node->ticks.empty());
        EXPECT_TRUE(node->updates.empty());
    }
}

// A target's timers and update share one paused state; a call asking otherwise does not split it.
TEST_F(SchedulerTest, PausedFlagDisagreeingWithTheTarget_KeepsTheTargetsState) {
    Scheduler* scheduler = director()->getScheduler();
    node->schedule(schedule_selector(Recorder::tick), 0);
    // The node is running, so asking for a paused timer or update on it is refused.
    EXPECT_MISUSE(scheduler->schedule(schedule_selector(Recorder::other), node, 0, true),
                  "disagrees with its target's paused state");
    EXPECT_MISUSE(scheduler->scheduleUpdate([this](float dt) { node->update(dt); }, node, 0, true),
                  "disagrees with its target's paused state");
    EXPECT_FALSE(scheduler->isTargetPaused(node));
#ifdef NDEBUG
    // Release builds scheduled both, running as the target does.
    frames(3);
    // The update runs on all three frames, while the interval-0 timers spend their first frame
    // starting the clock and fire twice.
    EXPECT_EQ(node->ticks.size(), 2u);
    EXPECT_EQ(node->others.size(), 2u);
    EXPECT_EQ(node->updates.size(), 3u);
#endif
}

// Call-backs that change the timer lists while the scheduler walks them.
TEST_F(SchedulerTest, CallbackUnschedulingItself_FiresOnceAndStops) {
    int calls = 0;
    node->schedule(
        [&calls, this](float) {
            ++calls;
            // Unscheduling its own key from inside the call ends the timer after this one firing.
            node->unschedule("self");
        },
        "self");
    frames(1 + 5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, CallbackUnschedulingALaterTarget_PreventsItsFiringInThatPass) {
    Recorder* second = Recorder::create();
    scene->addChild(second);
    // The killer's call clears second's timers before second is reached in the pass, so second's
    // tick never fires.
    node->schedule([second](float) { second->unscheduleAllSelectors(); }, "killer");
    second->schedule(schedule_selector(Recorder::tick), 0);
    frames(1 + 3);
    EXPECT_TRUE(second->ticks.empty());
}

TEST_F(SchedulerTest, CallbackSchedulingNewTimers_NewOnesStartNextFrame) {
    Recorder* fresh = Recorder::create();
    scene->addChild(fresh);
    int calls = 0;
    node->schedule(
        [&calls, fresh](float) {
            if (++calls == 1) {
                fresh->schedule(schedule_selector(Recorder::tick), 0);
                fresh->schedule(schedule_selector(Recorder::other), 0);
            }
        },
        "spawner");
    // The first frame starts the clock; in the second the spawner runs and adds two timers that
    // must not fire in that same pass.
    frames(1 + 1);
    EXPECT_TRUE(fresh->ticks.empty());
    frames(1);
    EXPECT_EQ(fresh->ticks.size(), 1u);
    EXPECT_EQ(fresh->others.size(), 1u);
}

TEST_F(SchedulerTest, CallbackRemovingItsOwnNode_DestroysItSafely) {
    bool fired = false;
    node->schedule(
        [this, &fired](float) {
            fired = true;
            // The node is the callback's own target; removing it frees it while the scheduler is
            // still inside its timer.
            node->removeFromParent();
        },
        "suicide");
    const int before = Node::liveCount();
    frames(1 + 1);
    EXPECT_TRUE(fired);
    EXPECT_EQ(Node::liveCount(), before - 1);
    // Further frames check that the scheduler does not touch the freed node again.
    frames(3);
}
