/*
 * Tests of ParticleSystemQuad built from plist fixtures. Most step it by hand with update in fixed
 * steps of kStep, and the rest run it in a scene for whole frames. They check the emitter's
 * settings and texture, how many particles are born and die, how gravity and radius modes move
 * them, that each emitter has its own random stream, how particles are drawn, and removal once a
 * burst ends. Missing or damaged files must still give an emitter.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "EngineTest.h"
#include "FramePixels.h"
#include "LogCapture.h"

USING_NS_CC;

namespace {
const std::string kFixtures = GASROOM_TEST_FIXTURES;
const std::string kParticles = kFixtures + "/particles/";

// Powers of two keep the emission sums exact: 16 per second is one particle per 0.0625 s.
constexpr float kStep = 0.125f;

// Steps the system kStep at a time, the given number of times, and returns the highest count seen
// after any step, so a peak can be read after particles have died; it returns 0 if none was ever
// alive.
int maxCountOver(ParticleSystem* system, int steps) {
    int most = 0;
    for (int i = 0; i < steps; ++i) {
        system->update(kStep);
        most = std::max(most, system->getParticleCount());
    }
    return most;
}
}  // namespace

class ParticleSystemTest : public EngineTest {};

TEST_F(ParticleSystemTest, Create_ReadsTheEmitterFromThePlist) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(kParticles + "steady.plist");
    EXPECT_EQ(system->getTotalParticles(), 16);
    // The rate is the total over the life: 16 particles, each living one second (eight steps in
    // the update test below).
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 16.0f);
    EXPECT_FLOAT_EQ(system->getDuration(), -1.0f);
    EXPECT_EQ(system->getPosition(), Vec2(100, 200));
    EXPECT_EQ(system->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(system->getContentSize(), Size(0, 0));
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

TEST_F(ParticleSystemTest, Create_EmbeddedTextureWhenTheFileIsAbsent) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(kFixtures + "/particle_embedded.plist");
    EXPECT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ADDITIVE);
}

TEST_F(ParticleSystemTest, Create_MissingFileGivesAnInertEmitterLoggedOnce) {
    Scene* scene = runScene();
    LogCapture log;
    ParticleSystemQuad* system = ParticleSystemQuad::create(kParticles + "absent.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    // A missing file still gives an emitter, but an inactive one that never emits.
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(maxCountOver(system, 20), 0);
    scene->addChild(system);
    frames(3);
    // Neither 20 updates nor 3 frames in the scene add to the single line logged at creation.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_NE(system->getDumpLine().find(" file=\"" + kParticles + "absent.plist\" particles=0"),
              std::string::npos);
}

TEST_F(ParticleSystemTest, Create_UnusableEmbeddedPictureGivesAnEmitterWithoutTexture) {
    for (const char* file : {"bomb.plist", "xpm.plist"}) {
        SCOPED_TRACE(file);
        LogCapture log;
        ParticleSystemQuad* system = ParticleSystemQuad::create(kFixtures + "/damaged/" + file);
        EXPECT_EQ(system->getTexture(), nullptr);
        // Without a texture the emitter stays active, unlike in the missing-file case.
        EXPECT_TRUE(system->isActive());
        EXPECT_FALSE(log.lines.empty());
    }
}

TEST_F(ParticleSystemTest, Update_AbsurdCountAndRateStayBounded) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(kFixtures + "/damaged/crowd.plist");
    EXPECT_EQ(system->getTotalParticles(), 10000);
    system->update(kStep);
    EXPECT_LE(system->getParticleCount(), 10000);
}

TEST_F(ParticleSystemTest, Update_EmitsAtMaxOverLife) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(kParticles + "steady.plist");
    // The first step emits one (the counter must pass the interval), every later step two.
    system->update(kStep);
    EXPECT_EQ(system->getParticleCount(), 1);
    for (int i = 0; i < 3; ++i) {
        system->update(kStep);
    }
    // 1 + 2 + 2 + 2: each step after the first adds 16 × 0.125 = 2, and none has yet lived its
    // eight steps.
    EXPECT_EQ(system->getParticleCount(), 7);
    // Two born each step, each dying on its eighth step: fourteen alive between steps.
    EXPECT_EQ(maxCountOver(system, 40), 14);
    // The count has settled, with two born and two dying each step.
    EXPECT_EQ(system->getParticleCount(), 14);
}

TEST_F(ParticleSystemTest, Update_DurationStopsEmissionAndTheBurstPlaysOut) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(kParticles + "burst.plist");
    // Five steps emit (the fifth passes 0.5 s after emitting): 1 + 2 * 4 particles.
    EXPECT_EQ(maxCountOver(system, 5), 9);
    EXPECT_FALSE(system->isActive());
    // No particle is born after the emitter stops, so the peak stays 9, and within the next 20
    // steps (2.5 s) all of them die.
    EXPECT_EQ(maxCountOver(system, 20), 9);
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, Update_GravityModeMovesAlongTheAngleAtTheSpeed) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(kParticles + "steady.plist");
    system->update(kStep);
    system->update(kStep);
    // The first particle has lived two steps, the two newer ones one.
    float furthest = 0;
    for (const ParticleSystem::Particle& p : system->getParticles()) {
        furthest = std::max(furthest, p.pos.x);
        EXPECT_FLOAT_EQ(p.pos.y, 0.0f);
        EXPECT_FLOAT_EQ(p.color.r, 1.0f);
        EXPECT_FLOAT_EQ(p.size, 4.0f);
    }
    // The oldest particle moved 25 in its 0.25 s, which is 100 a second straight along x; y stays
    // 0 for all three.
    EXPECT_FLOAT_EQ(furthest, 25.0f);
}

TEST_F(ParticleSystemTest, Update_RadiusModeCirclesTheEmitter) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(kParticles + "radius.plist");
    // One per second: the second step emits one particle and turns it a quarter.
    system->update(1.0f);
    system->update(1.0f);
    ASSERT_GE(system->getParticleCount(), 1);
    const ParticleSystem::Particle& p = system->getParticles().front();
    EXPECT_NEAR(p.pos.x, 0.0f, 1e-3f);
    // The point (0, -50) lies on a circle of radius 50 about the emitter's origin.
    EXPECT_NEAR(p.pos.y, -50.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, Update_LeavesTheCLibraryRandomSequenceAlone) {
    std::srand(7);
    const int expected = std::rand();
    std::srand(7);
    ParticleSystemQuad* system = ParticleSystemQuad::create(kFixtures + "/particle_file.plist");
    maxCountOver(system, 10);
    EXPECT_GT(system->getParticleCount(), 0);
    // The system draws its randomness from its own source: the first rand after srand(7) is the
    // same as if it had not run.
    EXPECT_EQ(std::rand(), expected);
}

// Two vents of one file must not show one puff pattern twice; a replay under the same seed must.
TEST_F(ParticleSystemTest, Update_EachEmitterHasItsOwnStreamAndASeedRepeatsIt) {
    const std::string file = kFixtures + "/particle_file.plist";
    ParticleSystemQuad* first = ParticleSystemQuad::create(file);
    ParticleSystemQuad* second = ParticleSystemQuad::create(file);
    EXPECT_NE(first->getRandomSeed(), second->getRandomSeed());
    ParticleSystemQuad* replay = ParticleSystemQuad::create(file);
    replay->setRandomSeed(first->getRandomSeed());
    for (ParticleSystemQuad* system : {first, second, replay}) {
        maxCountOver(system, 5);
    }
    ASSERT_GT(first->getParticleCount(), 1);
    ASSERT_EQ(second->getParticleCount(), first->getParticleCount());
    ASSERT_EQ(replay->getParticleCount(), first->getParticleCount());
    int differing = 0;
    for (int i = 0; i < first->getParticleCount(); ++i) {
        const ParticleSystem::Particle& a = first->getParticles()[i];
        const ParticleSystem::Particle& b = second->getParticles()[i];
        const ParticleSystem::Particle& c = replay->getParticles()[i];
        // The bool adds 1 for each index where the two emitters differ in position, size or life.
        differing += a.pos != b.pos || a.size != b.size || a.timeToLive != b.timeToLive;
        EXPECT_EQ(c.pos, a.pos);
        EXPECT_EQ(c.size, a.size);
        EXPECT_EQ(c.timeToLive, a.timeToLive);
    }
    EXPECT_EQ(differing, first->getParticleCount());
}

TEST_F(ParticleSystemTest, OnEnter_RunsEveryFrameUntilExit) {
    Scene* scene = runScene();
    ParticleSystemQuad* system = ParticleSystemQuad::create(kParticles + "steady.plist");
    // Retained so it survives removal and its count can be read afterwards.
    system->retain();
    scene->addChild(system);
    frames(10);
    const int count = system->getParticleCount();
    EXPECT_GT(count, 0);
    system->removeFromParent();
    frames(10);
    // Once detached the emitter is no longer updated, so the count stays as it was.
    EXPECT_EQ(system->getParticleCount(), count);
    system->release();
}

TEST_F(ParticleSystemTest, Draw_ParticlesAreTexturedSquaresOfTheirColour) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    scene->addChild(ParticleSystemQuad::create(kParticles + "still.plist"));
    frames(5);
    // Squares of side 20 centred on (240, 320).
    expectColorNear(framePixelAt(view, 240, 320), Color3B(0, 255, 0));
    // (231, 311) is 9 from the centre on each axis, inside the half side of 10; the two black
    // points are 12 away on one axis, outside it.
    expectColorNear(framePixelAt(view, 231, 311), Color3B(0, 255, 0));
    expectColorNear(framePixelAt(view, 240, 332), Color3B(0, 0, 0));
    expectColorNear(framePixelAt(view, 228, 320), Color3B(0, 0, 0));
}

TEST_F(ParticleSystemTest, AutoRemoveOnFinish_LeavesTheParentOnceTheBurstIsOver) {
    Scene* scene = runScene();
    ParticleSystemQuad* burst = ParticleSystemQuad::create(kParticles + "burst.plist");
    burst->setAutoRemoveOnFinish(true);
    scene->addChild(burst);
    frames(20);
    // After 20 frames the burst is still playing and the emitter is still attached.
    ASSERT_EQ(burst->getParent(), scene);
    EXPECT_GT(burst->getParticleCount(), 0);
    frames(60);  // 0.5 s of emission and 1 s of life are over
    EXPECT_EQ(scene->getChildrenCount(), 0);
}
