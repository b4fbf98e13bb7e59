#include <gtest/gtest.h>

#include <string>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/BaseScene.h"
#include "scenes/GameOverScene.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// The smallest timed screen: the base's label and tick, nothing else.
class TimedLayer : public BaseScene {
public:
    CREATE_FUNC(TimedLayer);
};

const std::string kPrefix = "倒计时 : ";

class Countdown : public ScreenTest {
protected:
    // Shows a new timed screen entered with the given time; it runs after one frame.
    TimedLayer* enterWith(float timeLeft) {
        GameState::timeLeft = timeLeft;
        TimedLayer* layer = TimedLayer::create();
        enter(layer, "TimedLayer");
        return layer;
    }

    static std::string labelText(TimedLayer* layer) {
        auto* label = dynamic_cast<Label*>(layer->getChildByTag(BaseScene::kCountdownLabelTag));
        return label ? label->getString() : "<no label>";
    }
};

TEST_F(Countdown, LabelSitsInTheTopLeftAboveTheScreen) {
    TimedLayer* layer = enterWith(60);
    auto* label = dynamic_cast<Label*>(layer->getChildByTag(BaseScene::kCountdownLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), kPrefix + "60");
    EXPECT_EQ(label->getLocalZOrder(), 1000);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(label->getPositionX(), 48);
    EXPECT_GT(label->getContentSize().height, 0);
    EXPECT_FLOAT_EQ(label->getPositionY() + label->getContentSize().height, 640);
}

TEST_F(Countdown, ReadsTheDriftingTimeTickByTick) {
    const struct {
        int ticks;
        const char* shown;
    } kCases[] = {
        {1, "59.9"},      {10, "59"},        {33, "56.7001"},
        {100, "50.0002"}, {599, "0.100341"}, {600, "0.000341074"},
    };
    TimedLayer* layer = enterWith(60);
    int ticks = 0;
    for (const auto& step : kCases) {
        for (; ticks < step.ticks; ++ticks) {
            layer->updateCountdown(0.1f);
        }
        EXPECT_EQ(labelText(layer), kPrefix + step.shown) << "after " << step.ticks << " ticks";
    }
    EXPECT_EQ(countTraceLines(session.run("frames 1"), anyTime("scene replace GameOverScene")), 0);
}

TEST_F(Countdown, ReachesGameOverOnTick601) {
    TimedLayer* layer = enterWith(60);
    for (int i = 0; i < 600; ++i) {
        layer->updateCountdown(0.1f);
    }
    layer->updateCountdown(0.1f);
    EXPECT_FLOAT_EQ(GameState::timeLeft, -0.0996589f);
    // The label keeps the last time shown; the switch takes effect in the next frame.
    EXPECT_EQ(labelText(layer), kPrefix + "0.000341074");
    EXPECT_TRUE(traceHasInOrder(session.run("frames 1"), {anyTime("scene replace GameOverScene")}));
}

TEST_F(Countdown, ExactlyZeroIsNotBelowZero) {
    TimedLayer* layer = enterWith(0);
    EXPECT_EQ(labelText(layer), kPrefix + "0");
    // Time runs through the driver: the first tick takes it below zero and ends the game.
    const std::string trace = session.run("wait 0.5");
    EXPECT_EQ(countTraceLines(trace, anyTime("scene replace GameOverScene")), 1);
    EXPECT_LT(GameState::timeLeft, 0);
    EXPECT_GT(GameState::timeLeft, -0.15f);
}

TEST_F(Countdown, EnteredBelowZeroShowsTheTimeUntilTheFirstTick) {
    TimedLayer* layer = enterWith(-2.1f);
    EXPECT_EQ(labelText(layer), kPrefix + "-2.1");
    const std::string trace = session.run("wait 0.5");
    EXPECT_EQ(countTraceLines(trace, anyTime("scene replace GameOverScene")), 1);
}

TEST_F(Countdown, RunsTenTicksASecondThroughTheDriver) {
    enterWith(60);
    session.run("wait 20");
    // One displayed second per real second, give or take the tick in progress (an engine that
    // dropped each tick's remainder would show only 18 s gone).
    EXPECT_NEAR(60 - GameState::timeLeft, 20, 0.11);
}

TEST_F(Countdown, GoesOnWithoutItsLabel) {
    TimedLayer* layer = enterWith(0.35f);
    layer->removeChildByTag(BaseScene::kCountdownLabelTag);
    const std::string trace = session.run("wait 1");
    EXPECT_EQ(countTraceLines(trace, anyTime("scene replace GameOverScene")), 1);
}

TEST_F(Countdown, ChangingTheTimeElsewhereShowsAtTheNextTickOnly) {
    TimedLayer* layer = enterWith(60);
    session.run("frames 1");
    GameState::timeLeft = -1;
    EXPECT_EQ(labelText(layer), kPrefix + "60");
    // No switch at once: only the tick detects death.
    EXPECT_EQ(countTraceLines(session.run("frames 1"), anyTime("scene replace GameOverScene")), 0);
    EXPECT_EQ(countTraceLines(session.run("wait 0.2"), anyTime("scene replace GameOverScene")), 1);
}

TEST_F(Countdown, DeathOnAPushedScreenLeavesOnlyTheGameOverInTheStack) {
    enterWith(60);
    GameState::timeLeft = 0.05f;
    Scene* pushed = Scene::create();
    pushed->addChild(TimedLayer::create());
    Director* director = Director::getInstance();
    director->pushScene(pushed);
    EXPECT_TRUE(traceHasInOrder(session.run("wait 0.5"), {anyTime("scene push TimedLayer"),
                                                          anyTime("scene replace GameOverScene")}));
    ASSERT_EQ(director->getSceneStack().size(), 1u);
    Scene* running = director->getRunningScene();
    EXPECT_EQ(director->getSceneStack().back(), running);
    ASSERT_EQ(running->getChildrenCount(), 1);
    EXPECT_NE(dynamic_cast<GameOverScene*>(running->getChildren().at(0)), nullptr);
}

// The player's choice of speed: what a stretch of play costs on the clock.
TEST_F(Countdown, TheClocksSpeedSetsWhatPlayCosts) {
    const struct {
        ClockSpeed speed;
        double played;
        float cost;
    } kCases[] = {
        {ClockSpeed::Normal, 10, 10},
        {ClockSpeed::Half, 10, 5},
        {ClockSpeed::Half, 61, 30.5f},
        {ClockSpeed::Stopped, 300, 0},
    };
    for (const auto& c : kCases) {
        SettingsStore::instance().settings().clockSpeed = c.speed;
        enterWith(60);
        session.run("wait " + std::to_string(c.played));
        EXPECT_NEAR(60 - GameState::timeLeft, c.cost, 0.11) << c.played;
    }
}

// Half speed runs through the very numbers the normal speed shows, each for twice as long.
TEST_F(Countdown, AtHalfSpeedTheTimeShownRunsThroughTheNormalNumbers) {
    SettingsStore::instance().settings().clockSpeed = ClockSpeed::Half;
    TimedLayer* layer = enterWith(60);
    for (const char* shown : {"60", "59.9", "59.9", "59.8", "59.8", "59.7"}) {
        layer->updateCountdown(0.1f);
        EXPECT_EQ(labelText(layer), kPrefix + shown);
    }
    for (int tick = 6; tick < 66; ++tick) {
        layer->updateCountdown(0.1f);
    }
    EXPECT_EQ(labelText(layer), kPrefix + "56.7001") << "33 tenths taken, as at 33 normal ticks";
}

// Stopped, the clock shows what the answers and the rest leave, even below zero, and the gas
// never comes; set going again, it does.
TEST_F(Countdown, WithTheClockStoppedTheGameOverNeverComes) {
    SettingsStore::instance().settings().clockSpeed = ClockSpeed::Stopped;
    TimedLayer* layer = enterWith(2);
    GameState::timeLeft = -1.3f;
    const std::string stopped = session.run("wait 120");
    EXPECT_EQ(countTraceLines(stopped, anyTime("scene replace GameOverScene")), 0);
    EXPECT_EQ(labelText(layer), kPrefix + "-1.3");
    EXPECT_FLOAT_EQ(GameState::timeLeft, -1.3f);

    SettingsStore::instance().settings().clockSpeed = ClockSpeed::Normal;
    EXPECT_EQ(countTraceLines(session.run("wait 0.2"), anyTime("scene replace GameOverScene")), 1);
}

}  // namespace
