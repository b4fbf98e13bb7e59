#include <gtest/gtest.h>

#include <string>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/BaseScene.h"
#include "scenes/GameOverScene.h"
#include "state/GameState.h"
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

}  // namespace
