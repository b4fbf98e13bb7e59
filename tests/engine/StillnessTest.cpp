#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "EngineTest.h"

USING_NS_CC;

namespace {

const std::string kParticles = std::string(GASROOM_TEST_FIXTURES) + "/particles/";
constexpr float kForever = std::numeric_limits<float>::infinity();

// A case: what is done to a running, settled scene, and how long the director may then sleep.
struct StillCase {
    const char* name;
    std::function<void(Scene*)> arrange;
    float stillSeconds;
};

void PrintTo(const StillCase& c, std::ostream* out) {
    *out << c.name;
}

// The cases run outside the fixture: the same 45 frames a second.
void runFrames(int count, float dt = 1.0f / 45) {
    for (int i = 0; i < count; ++i) {
        Director::getInstance()->mainLoop(dt);
    }
}

void settle() {
    runFrames(1);
}

Label* shownLabel(Scene* scene) {
    Label* label = Label::createWithSystemFont("60", "Arial", 24);
    scene->addChild(label);
    settle();
    return label;
}

const std::vector<StillCase>& cases() {
    static const std::vector<StillCase> table = {
        {"nothing at all", [](Scene*) {}, kForever},
        {"an action running",
         [](Scene* scene) {
             Node* node = Node::create();
             scene->addChild(node);
             node->runAction(MoveBy::create(1, Vec2(10, 0)));
             settle();
         },
         0},
        {"an action done",
         [](Scene* scene) {
             Node* node = Node::create();
             scene->addChild(node);
             node->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
             runFrames(10);
         },
         kForever},
        {"a particle alive",
         [](Scene* scene) {
             scene->addChild(ParticleSystemQuad::create(kParticles + "steady.plist"));
             settle();
         },
         0},
        {"an emitter stopped, its last particle gone",
         [](Scene* scene) {
             scene->addChild(ParticleSystemQuad::create(kParticles + "burst.plist"));
             runFrames(90);
         },
         kForever},
        {"a selector due in 0.3 s",
         [](Scene* scene) {
             auto* recorder = Recorder::create();
             scene->addChild(recorder);
             recorder->schedule(schedule_selector(Recorder::tick), 0.3f);
             settle();  // the timer's first update starts its clock
         },
         0.3f},
        {"a selector not started yet",
         [](Scene* scene) {
             auto* recorder = Recorder::create();
             scene->addChild(recorder);
             recorder->schedule(schedule_selector(Recorder::tick), 0.3f);
         },
         0},
        {"a one-off call 2 s away, 0.5 s waited",
         [](Scene* scene) {
             scene->scheduleOnce([](float) {}, 2, "later");
             settle();
             runFrames(1, 0.5f);
         },
         1.5f},
        {"a per-frame update",
         [](Scene* scene) {
             auto* recorder = Recorder::create();
             scene->addChild(recorder);
             recorder->scheduleUpdate();
             settle();
         },
         0},
        {"a label's text changed", [](Scene* scene) { shownLabel(scene)->setString("59.9"); }, 0},
        {"a label's text set to what it shows",
         [](Scene* scene) { shownLabel(scene)->setString("60"); }, kForever},
        {"a node moved", [](Scene* scene) { scene->setPosition(5, 0); }, 0},
        {"a press on the view",
         [](Scene*) { Director::getInstance()->getOpenGLView()->handleMouseButton(0, true); }, 0},
        {"a scene waiting to switch",
         [](Scene*) { Director::getInstance()->replaceScene(Scene::create()); }, 0},
        {"the director paused, with an action left",
         [](Scene* scene) {
             Node* node = Node::create();
             scene->addChild(node);
             node->runAction(MoveBy::create(1, Vec2(10, 0)));
             Director::getInstance()->pause();
             runFrames(2);  // the frame after pause() is skipped
         },
         kForever},
        {"the director just resumed",
         [](Scene*) {
             Director::getInstance()->pause();
             runFrames(2);
             Director::getInstance()->resume();
         },
         0},
    };
    return table;
}

}  // namespace

class StillnessTest : public EngineTest {};

class StillnessCaseTest : public EngineTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillnessCaseTest, StillSeconds_FollowWhatTheNextFrameWouldChange) {
    Scene* scene = runScene();
    settle();
    GetParam().arrange(scene);
    const float still = director()->getStillSeconds();
    if (std::isinf(GetParam().stillSeconds)) {
        EXPECT_TRUE(std::isinf(still)) << still;
    } else {
        EXPECT_NEAR(still, GetParam().stillSeconds, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StillnessCaseTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<StillCase>& param) {
                             std::string name;
                             for (const char* c = param.param.name; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST_F(StillnessTest, Countdown_TicksOnTimeAcrossSleeps) {
    Scene* scene = runScene();
    auto* countdown = Recorder::create();
    scene->addChild(countdown);
    countdown->schedule(schedule_selector(Recorder::tick), 0.1f);
    settle();  // starts the countdown's clock
    // The desktop loop on a simulated clock: a frame at the cadence, or later while still, a
    // millisecond past the due time as the loop wakes.
    double clock = 0;
    std::vector<double> tickTimes;
    int framesRun = 0;
    while (clock < 60) {
        const float still = director()->getStillSeconds();
        const double dt = still > 0 ? std::max<double>(kFrame, still + 0.001) : kFrame;
        clock += dt;
        const size_t before = countdown->ticks.size();
        director()->mainLoopAfter(static_cast<float>(dt));
        ++framesRun;
        if (countdown->ticks.size() > before) {
            tickTimes.push_back(clock);
        }
    }
    // Ten ticks a second, each within a few milliseconds of its due time, as at 45 frames a
    // second (where each lands within a frame); one frame a tick, not four or five.
    ASSERT_EQ(tickTimes.size(), 600u);
    for (size_t i = 0; i < tickTimes.size(); ++i) {
        EXPECT_NEAR(tickTimes[i], 0.1 * static_cast<double>(i + 1), 0.003) << "tick " << i + 1;
    }
    EXPECT_LE(framesRun, 601);
}

TEST_F(StillnessTest, WakingFromASleep_StepsOneFrameAndTheTimersGetTheRest) {
    // A still screen whose timer is due in 10 s; 6 s into the sleep a press starts a burst of
    // particles and an action, as the title's start does.
    Scene* scene = runScene();
    auto* recorder = Recorder::create();
    scene->addChild(recorder);
    recorder->schedule(schedule_selector(Recorder::tick), 10);
    settle();
    ASSERT_NEAR(director()->getStillSeconds(), 10, 1e-5f);
    auto* burst = ParticleSystemQuad::create(kParticles + "burst.plist");
    scene->addChild(burst);
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(90, 0)));
    director()->mainLoopAfter(6);
    // The burst lives its first frame, not six seconds; the action took its first step.
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(recorder->ticks.empty());
    // The timer kept the six seconds: it fires 4 s later, within a frame.
    double clock = 6;
    while (recorder->ticks.empty() && clock < 20) {
        director()->mainLoopAfter(kFrame);
        clock += kFrame;
    }
    EXPECT_NEAR(clock, 10, kFrame);
    EXPECT_FLOAT_EQ(node->getPosition().x, 90);
}
