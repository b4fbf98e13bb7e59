/*
 * Checks the engine's actions on a running scene: when sequence call-backs fire, which start
 * values are taken at runAction, how repeats keep count, and what happens when call-backs change
 * action lists while the manager walks them. Frame counts in these tests add one for the zero step
 * an action takes when it is first stepped. After that, each frame adds its time, 1/45 s unless
 * another step is passed.
 */
#include <functional>

#include "EngineTest.h"

USING_NS_CC;

// Gives each test a running scene with one node already on stage, so actions run on that node are
// stepped by the director.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTest, SequenceTrailingCallback_FiresInTheFrameTheDurationIsReached) {
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     CallFunc::create([&calls] { ++calls; }), nullptr));
    frames(1 + 4);  // zero step, then 0.089 s
    EXPECT_EQ(calls, 0);
    frames(1);  // 0.111 s
    EXPECT_EQ(calls, 1);
    // Ten more frames check that the call fires only once and that the finished sequence leaves
    // the node.
    frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, SingleActionSequenceAndSpawn_RunThatActionAndFinish) {
    const struct {
        const char* name;
        bool spawn;
    } cases[] = {{"sequence", false}, {"spawn", true}};
    for (const auto& c : cases) {
        Node* target = Node::create();
        scene->addChild(target);
        FiniteTimeAction* move = MoveBy::create(0.5f, Vec2(10, 0));
        target->runAction(c.spawn ? static_cast<Action*>(Spawn::create(move, nullptr))
                                  : static_cast<Action*>(Sequence::create(move, nullptr)));
        // The zero step plus two quarter steps reach 0.5 s, so the move has ended at 10. The
        // running count is checked only after one more frame.
        frames(1 + 2, 0.25f);
        EXPECT_FLOAT_EQ(target->getPositionX(), 10) << c.name;
        frames(1, 0.25f);
        EXPECT_EQ(target->getNumberOfRunningActions(), 0) << c.name;
    }
}

TEST_F(ActionTest, FadeTo_TruncatesFromTheOpacityAtRunAction) {
    node->setOpacity(0);
    node->runAction(FadeIn::create(1.0f));
    // A fade from 0 to 255 in quarter steps truncates each value: 63.75 becomes 63, 127.5 becomes
    // 127 and 191.25 becomes 191. The first value, 0, is the zero step.
    const int expected[] = {0, 63, 127, 191, 255};
    for (int value : expected) {
        frames(1, 0.25f);
        EXPECT_EQ(node->getOpacity(), value);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, FadeInOnAnOpaqueNode_StaysOpaque) {
    // The node starts at 255, and the test asserts that no frame of the fade lowers it.
    node->runAction(FadeIn::create(0.5f));
    for (int i = 0; i < 30; ++i) {
        frames(1);
        EXPECT_EQ(node->getOpacity(), 255);
    }
}

TEST_F(ActionTest, FadeOut_StartsFromTheCurrentOpacity) {
    node->setOpacity(100);
    node->runAction(FadeOut::create(1.0f));
    // The zero step plus 0.5 s is halfway from 100 to 0, which is 50.
    frames(3, 0.25f);
    EXPECT_EQ(node->getOpacity(), 50);
    frames(2, 0.25f);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, Spawn_RunsBothOnOneClockAndEndsWithTheLonger) {
    node->runAction(
        Spawn::create(MoveBy::create(1.0f, Vec2(100, 0)), FadeTo::create(0.5f, 0), nullptr));
    // At 0.5 s the move is halfway at 50 and the fade has already ended at 0, yet the spawn still
    // runs for the move.
    frames(3, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, MoveBy_AddsMovesMadeMeanwhile) {
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    frames(3, 0.25f);
    // MoveBy adds its delta to wherever the node now is, so the 30 added on y stays while x still
    // ends at 100.
    node->setPosition(node->getPosition() + Vec2(0, 30));
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 30);
}

TEST_F(ActionTest, ScaleByAndScaleTo_StartFromTheScaleAtRunAction) {
    node->setScale(1.5f);
    node->runAction(ScaleBy::create(0.5f, 2.0f));
    // Four frames cover the zero step and the whole 0.5 s, so 1.5 × 2 = 3.
    frames(4, 0.25f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3.0f);
    // ScaleTo starts from 3 on both axes. After the zero step and 0.25 s it is halfway: x goes
    // from 3 towards 1 and reaches 2, and y goes from 3 towards 2 and reaches 2.5.
    node->runAction(ScaleTo::create(0.5f, 1.0f, 2.0f));
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.5f);
}

TEST_F(ActionTest, Repeat_RunsItsActionTheGivenNumberOfTimes) {
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.25f),
                                        CallFunc::create([&calls] { ++calls; }), nullptr),
                       3));
    // Steps of 0.3 s against 0.25 s delays: after the zero step, 0.6 s has passed two delays, so
    // there are two calls. Ten more steps pass 0.75 s, and the count stops at three.
    frames(1 + 2, 0.3f);
    EXPECT_EQ(calls, 2);
    frames(10, 0.3f);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, RepeatForever_KeepsItsRhythmWithoutDrift) {
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create([&calls] { ++calls; }), nullptr)));
    // 450 steps of 1/45 s make 10 s, which at one call per 0.1 s gives 100 calls. The tolerance of
    // one allows for where the last tenth falls.
    frames(1 + 450);
    EXPECT_NEAR(calls, 100, 1);
}

namespace {
// A node that counts its plain selector calls and records each sender passed to the node-taking
// selector.
class Target : public Node {
public:
    static Target* create() {
        auto* target = new Target();
        target->autorelease();
        return target;
    }
    void hit() { ++hits; }
    void hitWith(Node* sender) { senders.push_back(sender); }
    int hits = 0;
    std::vector<Node*> senders;
};
}  // namespace

TEST_F(ActionTest, SelectorCallbacks_RetainTheirTargetAndPassTheRunningNode) {
    Target* target = Target::create();
    target->retain();
    frames(1);  // drains the pool's reference
    const unsigned int before = target->getReferenceCount();
    node->runAction(Sequence::create(CallFunc::create(target, callfunc_selector(Target::hit)),
                                     CallFuncN::create(target, callfuncN_selector(Target::hitWith)),
                                     nullptr));
    // Each selector call-back holds one reference to its target for as long as the sequence is
    // held.
    EXPECT_EQ(target->getReferenceCount(), before + 2);
    frames(3);
    EXPECT_EQ(target->hits, 1);
    EXPECT_EQ(target->senders, std::vector<Node*>{node});
    // Once the sequence has run, the count is back to where it was, so both references were given
    // back.
    EXPECT_EQ(target->getReferenceCount(), before);
    target->release();
}

TEST_F(ActionTest, RunActionOnANodeNotRunning_TakesStartValuesNowAndWaitsForEnter) {
    Node* offstage = Node::create();
    offstage->setOpacity(200);
    // The start value, 200, is taken here at runAction, even though the node is off stage.
    offstage->runAction(FadeTo::create(0.5f, 0));
    offstage->setOpacity(100);
    frames(5, 0.25f);
    // Off stage no frame steps the fade, so the 100 set afterwards stays.
    EXPECT_EQ(offstage->getOpacity(), 100);
    scene->addChild(offstage);
    frames(1, 0.25f);
    // The first frame on stage is the zero step, and it applies the start value taken at
    // runAction, 200.
    EXPECT_EQ(offstage->getOpacity(), 200);
}

// Call-backs that change the action lists while the manager walks them.
TEST_F(ActionTest, CallbackRemovingItsNode_StopsTheNodesOtherActions) {
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node->runAction(CallFuncN::create([](Node* n) { n->removeFromParent(); }));
    // The node is removed from the scene while the manager steps it. The test expects one fewer
    // live node and no actions left in the manager, including the pending move.
    const int before = Node::liveCount();
    frames(2);
    EXPECT_EQ(Node::liveCount(), before - 1);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackStartingActionsOnANewTarget_TakesItsZeroStepInTheSamePass) {
    Node* other = Node::create();
    scene->addChild(other);
    // The fade is started on another node from inside the manager's walk. Its zero step gives 255
    // in the same frame, and the next 0.25 s halves it: 127.5 truncates to 127.
    node->runAction(CallFunc::create([other] { other->runAction(FadeOut::create(0.5f)); }));
    frames(1, 0.25f);
    EXPECT_EQ(other->getOpacity(), 255);
    frames(1, 0.25f);
    EXPECT_EQ(other->getOpacity(), 127);
}

TEST_F(ActionTest, CallbackStartingAnActionOnItsOwnNode_StepsItInTheSamePass) {
    int frame = 0;
    int outerFrame = 0;
    int innerFrame = 0;
    auto delayed = [](float seconds, const std::function<void()>& callback) {
        return Sequence::create(DelayTime::create(seconds), CallFunc::create(callback), nullptr);
    };
    node->runAction(delayed(0.1f, [&] {
        outerFrame = frame;
        node->runAction(delayed(0.1f, [&] { innerFrame = frame; }));
    }));
    // Each delay takes its zero step, then 0.1 s is reached on the fifth frame after it.
    for (frame = 1; frame <= 20; ++frame) {
        frames(1);
    }
    // The outer delay's zero step is frame 1, and 0.1 s falls on frame 6. The inner delay starts
    // in that same pass, so its zero step is also frame 6 and its 0.1 s falls on frame 11.
    EXPECT_EQ(outerFrame, 6);
    EXPECT_EQ(innerFrame, 11);
}

TEST_F(ActionTest, CallbackStoppingAllActionsOfItsNode_IsSafe) {
    int later = 0;
    // stopAllActions, called inside the walk, removes the second call-back before it runs, so
    // later stays 0 and nothing is left running.
    node->runAction(CallFuncN::create([](Node* n) { n->stopAllActions(); }));
    node->runAction(CallFunc::create([&later] { ++later; }));
    frames(3);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}
