// Every sound the game plays: present, decoded by SDL_mixer as an effect and as music, about as
// long as its moment needs, never clipped, and the looping ones join without a click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kResources = GASROOM_SOURCE_RESOURCES;

// minSeconds and maxSeconds bound the decoded length, and loops selects the sound for
// SoundLoopTest.
struct SoundCase {
    const char* path;
    double minSeconds;
    double maxSeconds;
    bool loops;
};

// gtest calls this to print a case as its path in failure messages.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.path;
}

const SoundCase kSounds[] = {
    {"sound/startBG.wav", 15.9, 16.1, true},
    {"sound/gas.wav", 3.9, 4.1, true},
    {"sound/GameWinBG.mp3", 19.1, 19.3, true},
    {"sound/GameWinEff.wav", 11.9, 12.1, true},
    {"sound/Rock.wav", 5.5, 7.5, false},
    {"sound/dong.wav", 2.0, 10.0, false},
    {"sound/ring.wav", 0.3, 2.5, false},
    {"sound/error.wav", 0.2, 1.5, false},
    {"sound/blood.wav", 0.3, 1.5, false},
    {"sound/dead2.wav", 2.0, 7.0, false},
    {"sound/gas_open.wav", 1.0, 4.0, false},
    {"sound/yifu.ogg", 0.5, 3.0, false},
    {"sound/voice/duihua_1.mp3", 1.0, 30.0, false},
    {"sound/voice/duihua_2.mp3", 1.0, 30.0, false},
    {"sound/voice/duihua_3.mp3", 1.0, 30.0, false},
    {"sound/voice/duihua_4.mp3", 1.0, 30.0, false},
    {"sound/voice/duihua_5.mp3", 1.0, 30.0, false},
    {"sound/voice/duihua_6.mp3", 1.0, 30.0, false},
    {"sound/voice/duihua_7.mp3", 1.0, 30.0, false},
};

// The device is opened as mono 16-bit at the files' own rate, so chunks hold the decoded
// samples without resampling.
constexpr int kRate = 22050;

class SoundFilesTest : public ::testing::TestWithParam<SoundCase> {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps any SDL_AUDIODRIVER already set, and otherwise selects the
        // dummy driver so no sound device is needed.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        // Opens mono signed 16-bit at kRate; decode depends on this format when it reads chunk
        // bytes as int16 samples.
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }

    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::string pathOf(const SoundCase& c) { return kResources + "/" + c.path; }

    // Decoded samples of the file as the mixer would play them as an effect.
    static std::vector<int16_t> decode(const SoundCase& c) {
        // Mix_LoadWAV converts to the open device's format, so alen / 2 is the count of mono
        // samples at kRate.
        Mix_Chunk* chunk = Mix_LoadWAV(pathOf(c).c_str());
        if (chunk == nullptr) {
            ADD_FAILURE() << c.path << ": " << Mix_GetError();
            return {};
        }
        const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
        // The samples are copied out before the chunk is freed.
        std::vector<int16_t> samples(first, first + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_P(SoundFilesTest, DecodesAsEffectWithinItsLength) {
    const SoundCase& c = GetParam();
    std::vector<int16_t> samples = decode(c);
    ASSERT_FALSE(samples.empty());
    // Length is the sample count over the rate: for example, 352800 samples / 22050 = 16.0 s,
    // inside startBG's 15.9 to 16.1.
    const double seconds = static_cast<double>(samples.size()) / kRate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
}

TEST_P(SoundFilesTest, DecodesAsMusicWithinItsLength) {
    const SoundCase& c = GetParam();
    Mix_Music* music = Mix_LoadMUS(pathOf(c).c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    // The duration is reported in seconds; -1 on failure falls below every minSeconds.
    const double seconds = Mix_MusicDuration(music);
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    Mix_FreeMusic(music);
}

TEST_P(SoundFilesTest, IsAudibleAndNeverClips) {
    std::vector<int16_t> samples = decode(GetParam());
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // The peak must exceed 8000 yet stay below 32767, so a sample at either full-scale limit
    // fails.
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767);
}

// Root mean square of samples [from, from + count); count must be above zero and the range inside
// the vector.
double rms(const std::vector<int16_t>& samples, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// The file stem becomes the test name, such as "duihua_1", so stems must differ across kSounds.
std::string caseName(const ::testing::TestParamInfo<SoundCase>& param) {
    return std::filesystem::path(param.param.path).stem();
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFilesTest, ::testing::ValuesIn(kSounds), caseName);

std::vector<SoundCase> loopingSounds() {
    std::vector<SoundCase> loops;
    std::copy_if(std::begin(kSounds), std::end(kSounds), std::back_inserter(loops),
                 [](const SoundCase& c) { return c.loops; });
    return loops;
}

class SoundLoopTest : public SoundFilesTest {};

// A loop whose last sample jumps to its first by more than almost any step inside it clicks on
// every repeat; one that fades in or out drops away on every repeat.
TEST_P(SoundLoopTest, JoinsWithoutAClick) {
    const SoundCase& c = GetParam();
    std::vector<int16_t> samples = decode(c);
    // Requiring more than a second of samples lets both 0.1 s windows fit inside the sound.
    ASSERT_GT(samples.size(), static_cast<size_t>(kRate));
    std::vector<int> steps;
    steps.reserve(samples.size());
    for (size_t i = 1; i < samples.size(); ++i) {
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    }
    // rank picks the 99.9th-percentile step: 100000 steps give rank 99900. nth_element puts that
    // step's value at steps[rank].
    const size_t rank = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(rank), steps.end());
    // The seam is the jump from the last sample back to the first when the loop repeats.
    const int seam = std::abs(samples.front() - samples.back());
    EXPECT_LE(seam, steps[rank]);

    // window is 2205 samples, or 0.1 s; both the opening and closing windows must exceed 40% of
    // the whole sound's RMS.
    const size_t window = kRate / 10;
    const double whole = rms(samples, 0, samples.size());
    EXPECT_GT(rms(samples, 0, window), whole * 0.4);
    EXPECT_GT(rms(samples, samples.size() - window, window), whole * 0.4);
}

INSTANTIATE_TEST_SUITE_P(Loops, SoundLoopTest, ::testing::ValuesIn(loopingSounds()), caseName);

TEST(SoundFolderTest, StaysWellUnderTenMegabytes) {
    std::uintmax_t total = 0;
    // Regular files in every subfolder, voices included, count toward the 10 MiB total.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources + "/sound")) {
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    EXPECT_LT(total, 10u * 1024 * 1024);
}

}  // namespace
