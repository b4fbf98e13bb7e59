/*
 * Tests Animate against a fixture sprite sheet: which frame shows at each point of its duration,
 * how loops restart, what the restore flag leaves behind, frame timing at 45 frames a second, and
 * frames that are null. Some tests call update(t) directly, with t as a share of the duration.
 * Others run real frames on a running scene.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "LogCapture.h"

USING_NS_CC;

namespace {
const std::string kSheets = std::string(GASROOM_TEST_FIXTURES) + "/sheets/";

// A time in seconds into the animation, paired with the frame name expected then.
struct FrameAtTime {
    float elapsed;
    const char* frame;
};
}  // namespace

class AnimateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each test starts with this sheet's frames in the shared frame cache, where frame() looks
        // them up by name.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheets + "sheet_format3.plist",
                                                                 kSheets + "sheet.picture");
    }
    static SpriteFrame* frame(const char* name) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    // trim, arrow, plain, trim: four frames of 0.2 s.
    static Animation* fourFrames() {
        return Animation::createWithSpriteFrames(
            {frame("trim"), frame("arrow"), frame("plain"), frame("trim")}, 0.2f);
    }
};

TEST_F(AnimateTest, Update_ShowsEachFrameFromItsShareOfTheDuration) {
    Sprite* sprite = Sprite::create();
    Animate* animate = Animate::create(fourFrames());
    // Four frames of 0.2 s each make 0.8 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    animate->startWithTarget(sprite);
    const std::vector<FrameAtTime> cases = {
        {0.0f, "trim"},   {0.19f, "trim"}, {0.21f, "arrow"}, {0.39f, "arrow"},
        {0.41f, "plain"}, {0.61f, "trim"}, {0.8f, "trim"},
    };
    for (const FrameAtTime& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // update takes elapsed time over duration. For example, 0.21 s gives 0.2625, which is past
        // the first quarter, so arrow shows.
        animate->update(c.elapsed / 0.8f);
        EXPECT_EQ(sprite->getFrameName(), c.frame);
    }
    // The first frame takes the empty sprite to the frame's untrimmed size.
    EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
}

TEST_F(AnimateTest, Update_LongStepAppliesEveryFrameDueInOrder) {
    Sprite* sprite = Sprite::create();
    auto* animation = Animation::createWithSpriteFrames({frame("trim"), frame("arrow")}, 0.1f);
    Animate* animate = Animate::create(animation);
    animate->startWithTarget(sprite);
    animate->update(0);
    // The animation jumps from the start straight to the end in one step, so both frames are due.
    // They are applied in order, which leaves arrow and its 12 × 8 size.
    animate->update(1);
    EXPECT_EQ(sprite->getFrameName(), "arrow");
    EXPECT_EQ(sprite->getContentSize(), Size(12, 8));
}

TEST_F(AnimateTest, Update_EachLoopStartsAgainAtTheFirstFrame) {
    Sprite* sprite = Sprite::create();
    auto* animation = Animation::createWithSpriteFrames({frame("trim"), frame("arrow")}, 0.1f, 2);
    Animate* animate = Animate::create(animation);
    // Two frames of 0.1 s looped twice make 0.4 s. At 0.25 s the second loop is in its first
    // frame, so trim shows again.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    animate->startWithTarget(sprite);
    const std::vector<FrameAtTime> cases = {
        {0.0f, "trim"}, {0.15f, "arrow"}, {0.25f, "trim"}, {0.35f, "arrow"}};
    for (const FrameAtTime& c : cases) {
        SCOPED_TRACE(c.elapsed);
        animate->update(c.elapsed / 0.4f);
        EXPECT_EQ(sprite->getFrameName(), c.frame);
    }
}

class AnimateRestoreTest : public AnimateTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnimateRestoreTest, Run_RestoreFlagDecidesTheFrameLeftAtTheEnd) {
    const bool restore = GetParam();
    Scene* scene = runScene();
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain");
    scene->addChild(sprite);
    Animation* animation = fourFrames();
    animation->setRestoreOriginalFrame(restore);
    sprite->runAction(Animate::create(animation));
    // The zero step and the first 1/45 s both show trim.
    frames(2);
    EXPECT_EQ(sprite->getFrameName(), "trim");
    // 45 more frames, one second, run well past the 0.8 s duration.
    frames(45);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    // With restore set, the sprite returns to its starting frame, plain, at 4 × 2. Without it, the
    // sprite keeps the last frame, trim, at 6 × 6.
    EXPECT_EQ(sprite->getFrameName(), restore ? "plain" : "trim");
    EXPECT_EQ(sprite->getContentSize(), restore ? Size(4, 2) : Size(6, 6));
}

INSTANTIATE_TEST_SUITE_P(RestoreFlag, AnimateRestoreTest, ::testing::Bool());

TEST_F(AnimateTest, Run_FrameTimesAtFortyFiveFramesPerSecond) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(Animate::create(fourFrames()));
    // Frame i shows from i * 0.2 s after the first step: 9 frames of 1/45 s make 0.2 s.
    std::vector<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        shown.push_back(sprite->getFrameName());
    }
    // Index 9 is the first at 0.2 s, since 9/45 = 0.2. Index 18 is at 0.4 s and index 27 at 0.6 s,
    // where the fourth frame, trim again, begins.
    EXPECT_EQ(shown[0], "trim");
    EXPECT_EQ(shown[8], "trim");
    EXPECT_EQ(shown[9], "arrow");
    EXPECT_EQ(shown[17], "arrow");
    EXPECT_EQ(shown[18], "plain");
    EXPECT_EQ(shown[27], "trim");
    EXPECT_EQ(shown[39], "trim");
}

TEST_F(AnimateTest, Update_NullFrameIsSkippedAndLoggedOnce) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain");
    auto* animation = Animation::create();
    animation->addSpriteFrame(nullptr);
    animation->addSpriteFrame(nullptr);
    animation->setDelayPerUnit(0.1f);
    Animate* animate = Animate::create(animation);
    animate->startWithTarget(sprite);
    LogCapture log;
    // Both frames are null, so each due frame is skipped: the sprite keeps plain, and at most one
    // line is logged.
    animate->update(0);
    animate->update(1);
    EXPECT_EQ(sprite->getFrameName(), "plain");
    EXPECT_LE(log.lines.size(), 1u);
}

TEST_F(AnimateTest, RepeatForever_AlternatesTwoFramesEveryTenthOfASecond) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    auto* animation = Animation::createWithSpriteFrames({frame("trim"), frame("arrow")}, 0.1f);
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
    std::vector<std::string> shown;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        shown.push_back(sprite->getFrameName());
    }
    // About 4.5 frames of 1/45 s to a tenth: the picture changes every 4 or 5 frames.
    int changes = 0;
    // The 59 steps after the first frame cover 59/45 ≈ 1.31 s, which at one change per 0.1 s gives
    // about 13 changes.
    for (size_t i = 1; i < shown.size(); ++i) {
        changes += shown[i] != shown[i - 1] ? 1 : 0;
    }
    EXPECT_EQ(shown[0], "trim");
    EXPECT_GE(changes, 12);
    EXPECT_LE(changes, 14);
}
