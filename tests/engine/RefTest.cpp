/*
 * Tests of the autorelease pool: Probe sets the caller's flag when it is destroyed, so each test
 * sees whether a frame of the running scene freed the object.
 */
#include "EngineTest.h"

USING_NS_CC;

namespace {
class Probe : public Ref {
public:
    explicit Probe(bool* destroyed) : _destroyed(destroyed) {}
    ~Probe() override { *_destroyed = true; }

private:
    bool* _destroyed;
};
}  // namespace

using RefTest = EngineTest;

TEST_F(RefTest, Autorelease_FreesAnUnclaimedObjectAtTheEndOfTheFrame) {
    runScene();
    bool destroyed = false;
    (new Probe(&destroyed))->autorelease();
    EXPECT_FALSE(destroyed);
    frames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, Autorelease_KeepsAnObjectThatWasRetained) {
    runScene();
    bool destroyed = false;
    auto* probe = new Probe(&destroyed);
    probe->autorelease();
    probe->retain();
    frames(1);
    EXPECT_FALSE(destroyed);
    // Autorelease then retain made two references; the pool dropped one, leaving the retain.
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, SkippedFrame_StillDrainsThePool) {
    runScene();
    bool destroyed = false;
    (new Probe(&destroyed))->autorelease();
    director()->setAnimationInterval(1.0 / 45);  // the next frame is skipped
    frames(1);
    EXPECT_TRUE(destroyed);
}
