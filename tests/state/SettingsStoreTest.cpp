/*
 * Checks the SettingsStore singleton against real folders. It covers reading a kept file, falling
 * back to defaults with one log line when the file can't be used, writing only on change, and
 * logging a failed write just once. Each test points the shared instance at a TempFolder with
 * open, changes settings() in memory, then calls save or EscapeRecord::count and inspects the
 * folder and the caught log. The instance outlives every test, so TearDown reopens it with an
 * empty path. Tests that expect silence clear the log after an open that may have logged a missing
 * file.
 */
#include "state/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "state/EscapeRecord.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// This is exactly the text save writes for volumes 0.25 and 0.5, a half clock and a best of 31.2.
// It serves as input here and as the expected output of save further down.
const char kKept[] =
    "# gasroom settings, written by the game and read when it starts\n"
    "effects-volume=0.25\nmusic-volume=0.5\nclock=half\nbest-escape=31.2\n";

// Catches the engine's log while a test runs.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        cocos2d::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        cocos2d::setLogSink(nullptr);
        // Detaches the shared instance from this test's folder, so the next test inherits neither
        // its path nor its settings.
        SettingsStore::instance().open(fs::path());
    }

    // The defaults are both volumes at 1, a normal clock and no best escape; name tells which case
    // failed.
    static void expectDefaults(const std::string& name) {
        const Settings& settings = SettingsStore::instance().settings();
        EXPECT_FLOAT_EQ(settings.effectsVolume, 1) << name;
        EXPECT_FLOAT_EQ(settings.musicVolume, 1) << name;
        EXPECT_EQ(settings.clockSpeed, ClockSpeed::Normal) << name;
        EXPECT_FALSE(settings.bestEscape.has_value()) << name;
    }

    TempFolder folder;
    std::vector<std::string> logLines;
};

TEST_F(SettingsStoreTest, ReadsTheKeptSettingsSilently) {
    folder.write(SettingsStore::kFileName, kKept);
    SettingsStore::instance().open(folder.path());
    const Settings& settings = SettingsStore::instance().settings();
    EXPECT_FLOAT_EQ(settings.effectsVolume, 0.25f);
    EXPECT_FLOAT_EQ(settings.musicVolume, 0.5f);
    EXPECT_EQ(settings.clockSpeed, ClockSpeed::Half);
    EXPECT_FLOAT_EQ(settings.bestEscape.value_or(0), 31.2f);
    EXPECT_TRUE(logLines.empty());
}

// Whatever stands where the file should be, the game starts with the defaults, says so once and
// leaves the thing as it was.
TEST_F(SettingsStoreTest, AFileItCannotUseGivesTheDefaultsAndOneLogLine) {
    // Each case builds an unusable thing at the settings path and gives the reason its single log
    // line must name. A dangling link counts as a missing file. 70000 comment characters are
    // refused by size alone, although every line is well-formed.
    const struct {
        const char* name;
        std::function<void(const fs::path& file)> make;
        const char* said;
    } kCases[] = {
        {"missing", [](const fs::path&) {}, "no such file yet"},
        {"empty", [](const fs::path& file) { std::ofstream(file).flush(); }, "empty"},
        {"garbage",
         [](const fs::path& file) {
             std::ofstream(file) << "\x7f"
                                    "ELF\x02\x01garbage";
         },
         "line 1: not a key=value line"},
        {"volume out of range",
         [](const fs::path& file) {
             std::ofstream(file) << "effects-volume=0.5\nmusic-volume=7\n";
         },
         "line 2: not a value music-volume takes"},
        {"truncated",
         [](const fs::path& file) { std::ofstream(file) << "effects-volume=0.25\nmusic-volu"; },
         "line 2: not a key=value line"},
        {"a directory in its place", [](const fs::path& file) { fs::create_directory(file); },
         "not a plain file"},
        {"a pipe in its place", [](const fs::path& file) { mkfifo(file.c_str(), 0600); },
         "not a plain file"},
        {"far too large",
         [](const fs::path& file) { std::ofstream(file) << std::string(70000, '#') << "\n"; },
         "larger than a settings file can be"},
        {"a link to nowhere",
         [](const fs::path& file) { fs::create_symlink(file.parent_path() / "gone", file); },
         "no such file yet"},
    };
    for (const auto& c : kCases) {
        // A fresh folder per case keeps one case's leftovers out of the next.
        TempFolder caseFolder;
        const fs::path file = caseFolder.path() / SettingsStore::kFileName;
        c.make(file);
        // The listing is taken before open, so the comparison after save covers both open and
        // save.
        const std::string before = caseFolder.listing();
        logLines.clear();
        SettingsStore::instance().open(caseFolder.path());
        expectDefaults(c.name);
        // A failing ASSERT ends the whole test, not just this case, before logLines[0] could be
        // read out of range.
        ASSERT_EQ(logLines.size(), 1u) << c.name;
        EXPECT_EQ(logLines[0],
                  "settings: " + file.string() + ": " + c.said + "; the defaults are used")
            << c.name;
        // Nothing changed: nothing written, the broken file left for the player to see.
        SettingsStore::instance().save();
        EXPECT_EQ(caseFolder.listing(), before) << c.name;
        // Saving unchanged settings adds no second line.
        EXPECT_EQ(logLines.size(), 1u) << c.name;
    }
}

// Permissions hold back any user but the superuser, who reads and writes anything.
TEST_F(SettingsStoreTest, AnUnreadableFileGivesTheDefaultsAndOneLogLine) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads any file";
    }
    folder.write(SettingsStore::kFileName, kKept);
    // With no permission bits at all, open fails for any user except the superuser, who is skipped
    // above.
    fs::permissions(folder.path() / SettingsStore::kFileName, fs::perms::none);
    SettingsStore::instance().open(folder.path());
    expectDefaults("unreadable");
    ASSERT_EQ(logLines.size(), 1u);
    // Only the fixed ending is checked; the reason in front of it is not pinned down here.
    EXPECT_NE(logLines[0].find("; the defaults are used"), std::string::npos) << logLines[0];
}

TEST_F(SettingsStoreTest, SavesTheWholeFileOnlyWhenSomethingChanged) {
    // Neither level exists yet, so save must create both.
    const fs::path nested = folder.path() / "config" / "gasroom";
    SettingsStore& store = SettingsStore::instance();
    store.open(nested);
    // open logs the missing file; the log is cleared so the later check sees only what save says.
    logLines.clear();
    store.save();
    // With nothing changed, save does not even make the folder.
    EXPECT_FALSE(fs::exists(nested)) << "nothing changed, nothing written";

    store.settings().effectsVolume = 0.25f;
    store.settings().musicVolume = 0.5f;
    store.settings().clockSpeed = ClockSpeed::Half;
    store.settings().bestEscape = 31.2f;
    // All four changed fields are written as one whole file, which must equal kKept byte for byte.
    store.save();
    std::ifstream in(nested / SettingsStore::kFileName, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              kKept);
    // Only the file: no temporary one left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(nested), fs::directory_iterator()), 1);
    EXPECT_TRUE(logLines.empty());

    // A new run reads it back.
    store.open(nested);
    EXPECT_EQ(store.settings().clockSpeed, ClockSpeed::Half);
    EXPECT_FLOAT_EQ(store.settings().bestEscape.value_or(0), 31.2f);
}

// A folder that cannot be made costs only the keeping: one log line however often the game
// tries, the settings stay in effect, and a later write that works is said nothing about.
TEST_F(SettingsStoreTest, AnUnwritableFolderLogsOnceAndKeepsTheSettingsInEffect) {
    // A plain file named blocker sits where the settings folder would go, so the folder can never
    // be made.
    folder.write("blocker", "a file where the folder should be");
    SettingsStore& store = SettingsStore::instance();
    store.open(folder.path() / "blocker");
    // open logs the unusable path once; the log is cleared so only the saves' lines are counted.
    ASSERT_EQ(logLines.size(), 1u);
    logLines.clear();
    // Each of the three saves carries a real change and fails the same way, but only the first
    // failure is logged.
    for (float volume : {0.5f, 0.25f, 0.125f}) {
        store.settings().musicVolume = volume;
        store.save();
    }
    ASSERT_EQ(logLines.size(), 1u);
    // Not a directory is the system's message for making a folder through a path that holds a
    // file.
    EXPECT_EQ(logLines[0], "settings: cannot write " +
                               (folder.path() / "blocker" / SettingsStore::kFileName).string() +
                               ": Not a directory; the changes last until the game ends");
    // The change stays in effect in memory even though it was never written.
    EXPECT_FLOAT_EQ(store.settings().musicVolume, 0.125f);
    EXPECT_EQ(folder.read("blocker"), "a file where the folder should be");
}

TEST_F(SettingsStoreTest, AFolderInPlaceOfTheFileIsNeitherReadNorReplaced) {
    fs::create_directory(folder.path() / SettingsStore::kFileName);
    SettingsStore& store = SettingsStore::instance();
    store.open(folder.path());
    store.settings().clockSpeed = ClockSpeed::Stopped;
    store.save();
    store.save();
    // One line comes from open and one from the first failing save. The second save fails the same
    // way without a line, giving 2 in all.
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_TRUE(fs::is_directory(folder.path() / SettingsStore::kFileName));
    // The listing holds only that directory, so no file and no temporary was written beside it.
    EXPECT_EQ(folder.listing(), std::string(SettingsStore::kFileName) + "\n");
}

// The best escape: kept when beaten, not by a practice escape, never below zero.
TEST_F(SettingsStoreTest, EscapesKeepTheBestUnlessPractised) {
    SettingsStore& store = SettingsStore::instance();
    store.open(folder.path());
    // Each row sets the clock, counts an escape with that time left, and gives the best expected
    // afterwards. Traced: 20.5 sets the best, and 12 is lower. A stopped clock makes 95 a practice
    // escape, so it is not kept. 33.3 on a half clock beats 20.5, and -0.04 counts as 0, leaving
    // 33.3.
    const struct {
        ClockSpeed speed;
        float timeLeft;
        bool practice;
        float best;
    } kEscapes[] = {
        {ClockSpeed::Normal, 20.5f, false, 20.5f},  {ClockSpeed::Normal, 12, false, 20.5f},
        {ClockSpeed::Stopped, 95, true, 20.5f},     {ClockSpeed::Half, 33.3f, false, 33.3f},
        {ClockSpeed::Normal, -0.04f, false, 33.3f},
    };
    for (const auto& escape : kEscapes) {
        store.settings().clockSpeed = escape.speed;
        // count reads the clock speed from the shared store, so the speed must be set before it.
        const EscapeRecord record = EscapeRecord::count(escape.timeLeft);
        // A negative time left is clamped to 0 in the record.
        EXPECT_FLOAT_EQ(record.timeLeft, std::max(escape.timeLeft, 0.0f)) << escape.timeLeft;
        EXPECT_EQ(record.practice, escape.practice) << escape.timeLeft;
        EXPECT_FLOAT_EQ(record.best.value_or(-1), escape.best) << escape.timeLeft;
    }
    // Written as it changed: a new run knows it.
    store.open(folder.path());
    EXPECT_FLOAT_EQ(store.settings().bestEscape.value_or(-1), 33.3f);
}

TEST_F(SettingsStoreTest, APractiseEscapeBeforeAnyOtherLeavesNoBest) {
    SettingsStore& store = SettingsStore::instance();
    store.open(folder.path());
    logLines.clear();
    store.settings().clockSpeed = ClockSpeed::Stopped;
    // The stopped clock makes this a practice escape.
    const EscapeRecord record = EscapeRecord::count(50);
    EXPECT_TRUE(record.practice);
    EXPECT_FALSE(record.best.has_value());
    // No file exists: with no best to keep, count writes nothing, even though the clock setting
    // changed in memory.
    EXPECT_FALSE(fs::exists(folder.path() / SettingsStore::kFileName));
}

}  // namespace
