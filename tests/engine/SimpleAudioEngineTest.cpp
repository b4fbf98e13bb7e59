/*
 * Exercises SimpleAudioEngine on SDL_mixer, both with a working driver and with none. The fixture
 * collects every trace line the engine emits and captures its log. TearDown ends the engine and
 * selects SDL's dummy driver, so each test opens the device again. Tests then check traces, log
 * counts, playing channel counts and mixer volumes after sequences of calls.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "LogCapture.h"
#include "SimpleAudioEngine.h"
#include "base/Trace.h"

using CocosDenshion::SimpleAudioEngine;

namespace {

const std::string kTone = std::string(GASROOM_TEST_FIXTURES) + "/tone.wav";

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        cocos2d::trace::setSink([this](const std::string& line) { traced.push_back(line); });
    }
    void TearDown() override {
        SimpleAudioEngine::end();
        cocos2d::trace::setSink(nullptr);
        // The dummy driver plays nothing but opens, so later tests still have a device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The next audio call finds no device, as on a machine without sound.
    static void withoutDevice() {
        // Ending the engine first makes the next call open the device again, this time with a
        // driver name that cannot be found.
        SimpleAudioEngine::end();
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    }
    // An argument of -1 makes Mix_Playing count every channel now playing; music is not counted.
    static int playingChannels() { return Mix_Playing(-1); }

    SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }

    std::vector<std::string> traced;
    LogCapture log;
};

}  // namespace

TEST_F(Audio, EveryCallIsTracedInOrderEvenWithoutADevice) {
    withoutDevice();
    audio()->preloadBackgroundMusic("sound/startBG.wav");
    audio()->preloadEffect("sound/ring.wav");
    audio()->playBackgroundMusic("sound/startBG.wav", true);
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic();
    audio()->playEffect("sound/ring.wav");
    audio()->playEffect("sound/gas.wav", true);
    audio()->setBackgroundMusicVolume(0.35f);
    audio()->setEffectsVolume(1.0f);
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic();
    const std::vector<std::string> expected = {
        "audio preload-music sound/startBG.wav",
        "audio preload-effect sound/ring.wav",
        "audio music sound/startBG.wav loop=1",
        "audio music-pause",
        "audio music-resume",
        "audio effect sound/ring.wav loop=0",
        "audio effect sound/gas.wav loop=1",
        "audio music-volume 0.35",
        "audio effects-volume 1",
        "audio stop-effects",
        "audio music-stop",
    };
    EXPECT_EQ(traced, expected);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // Many calls found no device, but it is logged only once.
    EXPECT_EQ(log.countContaining("audio: no audio device"), 1u);
}

TEST_F(Audio, VolumesAreClampedAndKeptWithoutADevice) {
    withoutDevice();
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    audio()->setBackgroundMusicVolume(1.5f);
    audio()->setEffectsVolume(-0.5f);
    // Volumes are clamped to 0..1: 1.5 becomes 1 and -0.5 becomes 0.
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);
    audio()->setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.25f);
}

TEST_F(Audio, MissingFileIsSilentAndLoggedOncePerFile) {
    audio()->preloadEffect("sound/none.wav");
    unsigned int first = audio()->playEffect("sound/none.wav");
    unsigned int second = audio()->playEffect("sound/none.wav");
    audio()->playBackgroundMusic("sound/none.mp3");
    audio()->playBackgroundMusic("sound/none.mp3", true);
    // Both failed plays of the same missing effect return the same id.
    EXPECT_EQ(first, second);
    EXPECT_EQ(log.countContaining("audio: cannot load sound/none.wav:"), 1u);
    EXPECT_EQ(log.countContaining("audio: cannot load sound/none.mp3:"), 1u);
    // Repeated loads of the two missing files add no further log lines.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(playingChannels(), 0);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

// The browser build ships its WAV sounds as Ogg Vorbis of the same stem; the game names the WAV.
TEST_F(Audio, AWavNotShippedPlaysFromTheOggOfItsStem) {
    const std::string wav = std::string(GASROOM_TEST_FIXTURES) + "/tone-vorbis.wav";
    audio()->playEffect(wav.c_str(), true);
    audio()->playBackgroundMusic(wav.c_str(), true);
    // The effect takes one channel; the music plays apart from the channels.
    EXPECT_EQ(playingChannels(), 1);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(log.countContaining("audio: cannot load"), 0u);
    audio()->stopAllEffects();
}

TEST_F(Audio, AReplayOfTheSameFileRestartsItOnItsChannel) {
    audio()->playEffect(kTone.c_str(), true);
    audio()->playEffect(kTone.c_str(), true);
    audio()->playEffect(kTone.c_str(), false);
    // Three plays of one file use a single channel, restarted each time.
    EXPECT_EQ(playingChannels(), 1);
    audio()->stopAllEffects();
    EXPECT_EQ(playingChannels(), 0);
}

TEST_F(Audio, DifferentEffectsOverlapBeyondTheMixersDefaultChannels) {
    // Each spelling of the path is a separate sound to the engine.
    std::string path = std::string(GASROOM_TEST_FIXTURES) + "/tone.wav";
    for (int i = 0; i < 12; ++i) {
        audio()->playEffect(path.c_str(), true);
        // Each pass puts "/." before the last slash, for example ".../tone.wav" becomes ".../.
        // /tone.wav" without the space, giving twelve spellings of one file.
        path.insert(path.rfind('/'), "/.");
    }
    // Twelve channels are more than SDL_mixer's default of eight, so the engine must have
    // allocated more.
    EXPECT_EQ(playingChannels(), 12);
    audio()->stopAllEffects();
    EXPECT_EQ(playingChannels(), 0);
}

TEST_F(Audio, DeviceOpensAtTheSoundsOwnRateAndChannels) {
    // Any other kind of device makes the mixer resample and widen every preloaded effect.
    audio()->preloadEffect(kTone.c_str());
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // A result of 1 means the mixer was opened exactly once.
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    // tone.wav is expected to be 22050 Hz, mono, 16-bit, and the device must match it.
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(format, AUDIO_S16SYS);
}

TEST_F(Audio, StopEffectStopsOnlyThatEffect) {
    const std::string other = std::string(GASROOM_TEST_FIXTURES) + "/./tone.wav";
    unsigned int a = audio()->playEffect(kTone.c_str(), true);
    unsigned int b = audio()->playEffect(other.c_str(), true);
    // The two spellings of the same file are different sounds with their own ids.
    ASSERT_NE(a, b);
    EXPECT_EQ(playingChannels(), 2);
    audio()->stopEffect(a);
    EXPECT_EQ(playingChannels(), 1);
    // Stopping an effect already stopped changes nothing.
    audio()->stopEffect(a);
    EXPECT_EQ(playingChannels(), 1);
    audio()->stopEffect(b);
    EXPECT_EQ(playingChannels(), 0);
}

TEST_F(Audio, VolumesApplyToWhatPlaysNowAndLater) {
    audio()->playEffect(kTone.c_str(), true);
    audio()->playBackgroundMusic(kTone.c_str(), true);
    audio()->setEffectsVolume(0.5f);
    audio()->setBackgroundMusicVolume(0.25f);
    // SDL_mixer volumes run from 0 to 128, so 0.5 becomes 64 and 0.25 becomes 32.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    const std::string other = std::string(GASROOM_TEST_FIXTURES) + "/./tone.wav";
    audio()->playEffect(other.c_str(), true);
    // The effect started after the change plays at the new effects volume too.
    EXPECT_EQ(Mix_Volume(1, -1), 64);
}

TEST_F(Audio, MusicPlaysPausesResumesAndStops) {
    audio()->playBackgroundMusic(kTone.c_str(), true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // A missing file after a playing one leaves silence, not the old music.
    audio()->playBackgroundMusic(kTone.c_str(), true);
    audio()->playBackgroundMusic("sound/none.mp3", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}
