/*
 * Tests of ParticleConfig against plist fixtures: the fields it reads, the emission rate it works
 * out, where it finds the texture or how it decodes it, and how files in the damaged folder are
 * clamped or refused with a log line. Each test makes its own config, and initWithFile must
 * succeed before loadTexture is called.
 */
#include <gtest/gtest.h>

#include <climits>

#include "2d/ParticleConfig.h"
#include "LogCapture.h"

using namespace cocos2d;

namespace {
const std::string kFixtures = GASROOM_TEST_FIXTURES;
const std::string kDamaged = kFixtures + "/damaged/";
}  // namespace

TEST(ParticleConfig, ReadsTheDesignerKeys) {
    ParticleConfig config;
    ASSERT_TRUE(config.initWithFile(kFixtures + "/particle_embedded.plist"));
    EXPECT_EQ(config.configName, "drops");
    EXPECT_EQ(config.maxParticles, 40);
    EXPECT_FLOAT_EQ(config.life, 0.5f);
    EXPECT_FLOAT_EQ(config.lifeVariance, 0.1f);
    EXPECT_FLOAT_EQ(config.duration, -1.0f);
    EXPECT_FLOAT_EQ(config.angleVariance, 30.0f);
    EXPECT_EQ(config.blendFuncSource, 770);
    EXPECT_EQ(config.blendFuncDestination, 1);
    EXPECT_FLOAT_EQ(config.startColor.r, 0.5f);
    EXPECT_FLOAT_EQ(config.startColor.a, 1.0f);
    EXPECT_FLOAT_EQ(config.finishColorVariance.b, 0.25f);
    EXPECT_FLOAT_EQ(config.startSize, 12.0f);
    EXPECT_FLOAT_EQ(config.finishSize, -1.0f);
    EXPECT_FLOAT_EQ(config.sourcePositionX, 160.0f);
    EXPECT_FLOAT_EQ(config.sourcePositionVarianceX, 8.0f);
    EXPECT_EQ(config.emitterMode, ParticleConfig::Mode::GRAVITY);
    EXPECT_FLOAT_EQ(config.gravityY, -300.0f);
    EXPECT_FLOAT_EQ(config.speedVariance, 40.0f);
    EXPECT_FLOAT_EQ(config.radialAccel, -5.0f);
    EXPECT_FLOAT_EQ(config.tangentialAccelVariance, 3.0f);
    EXPECT_TRUE(config.rotationIsDir);
    EXPECT_FLOAT_EQ(config.startRadius, 50.0f);
    EXPECT_FLOAT_EQ(config.endRadius, 5.0f);
    EXPECT_FLOAT_EQ(config.endRadiusVariance, 0.0f);
    EXPECT_FLOAT_EQ(config.rotatePerSecond, 45.0f);
    EXPECT_FLOAT_EQ(config.yCoordFlipped, 1.0f);
}

TEST(ParticleConfig, EmissionRateIsMaxParticlesOverLifespanNotThePlistKey) {
    ParticleConfig config;
    ASSERT_TRUE(config.initWithFile(kFixtures + "/particle_embedded.plist"));
    // 40 particles over a life of 0.5 s gives 80 a second.
    EXPECT_FLOAT_EQ(config.emissionRate, 80.0f);
}

TEST(ParticleConfig, DecodesTheEmbeddedGzipTextureWhenTheFileIsMissing) {
    ParticleConfig config;
    ASSERT_TRUE(config.initWithFile(kFixtures + "/particle_embedded.plist"));
    // The path is resolved beside the plist even though no such file exists, and loadTexture then
    // decodes the embedded data instead.
    EXPECT_EQ(config.texturePath, kFixtures + "/embedded_drop.png");
    Image image;
    ASSERT_TRUE(config.loadTexture(image));
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 4);
    // With four bytes a texel and four texels a row, index 27 is the last byte of the texel at
    // column 2, row 1.
    EXPECT_EQ(image.getData()[(1 * 4 + 2) * 4 + 3], 255);
}

TEST(ParticleConfig, LoadsTheTextureFileBesideThePlist) {
    ParticleConfig config;
    ASSERT_TRUE(config.initWithFile(kFixtures + "/particle_file.plist"));
    EXPECT_EQ(config.texturePath, kFixtures + "/dot.png");
    // A texture taken from a file beside the plist leaves no embedded data.
    EXPECT_TRUE(config.textureImageData.empty());
    EXPECT_FLOAT_EQ(config.yCoordFlipped, -1.0f);
    Image image;
    ASSERT_TRUE(config.loadTexture(image));
    EXPECT_EQ(image.getWidth(), 4);
}

TEST(ParticleConfig, MissingPlistFailsWithOneLogLine) {
    LogCapture log;
    ParticleConfig config;
    EXPECT_FALSE(config.initWithFile(kFixtures + "/no_such.plist"));
    // A failed load logs exactly one line, and that line names the file.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no_such.plist"), std::string::npos);
}

TEST(ParticleConfig, IntegerKeysClampRealsNoIntCanHold) {
    LogCapture log;
    ParticleConfig config;
    ASSERT_TRUE(config.initWithFile(kDamaged + "reals.plist"));
    // Values no int can hold are clamped rather than overflowing; for maxParticles this lands on
    // the 10000 cap, which is logged once.
    EXPECT_EQ(config.maxParticles, 10000);
    EXPECT_EQ(config.blendFuncSource, INT_MIN);
    EXPECT_EQ(config.blendFuncDestination, 0);
    EXPECT_EQ(config.emitterMode, ParticleConfig::Mode::GRAVITY);
    EXPECT_EQ(log.countContaining("maxParticles"), 1u);
}

TEST(ParticleConfig, AbsurdParticleCountIsClampedWithALogLine) {
    LogCapture log;
    ParticleConfig config;
    ASSERT_TRUE(config.initWithFile(kDamaged + "crowd.plist"));
    EXPECT_EQ(config.maxParticles, 10000);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("crowd.plist"), std::string::npos);
    // The single line names the file and the clamped value that is used.
    EXPECT_NE(log.lines[0].find("using 10000"), std::string::npos);
}

TEST(ParticleConfig, EmbeddedPictureInflatingPastTheBoundIsRefused) {
    ParticleConfig config;
    ASSERT_TRUE(config.initWithFile(kDamaged + "bomb.plist"));
    // The log is captured only after initWithFile, so the one line counted comes from loadTexture.
    LogCapture log;
    Image image;
    EXPECT_FALSE(config.loadTexture(image));
    // A refused texture leaves the image empty.
    EXPECT_EQ(image.getWidth(), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot inflate the embedded texture bomb.png"), std::string::npos);
}

TEST(ParticleConfig, EmbeddedPictureThatIsNotAPngIsRefused) {
    ParticleConfig config;
    ASSERT_TRUE(config.initWithFile(kDamaged + "xpm.plist"));
    LogCapture log;
    Image image;
    EXPECT_FALSE(config.loadTexture(image));
    EXPECT_EQ(log.countContaining("not a PNG"), 1u);
}
