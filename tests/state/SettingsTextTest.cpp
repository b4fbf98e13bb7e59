/*
 * Tests the text form of Settings with no files involved. SettingsText::format writes a fixed
 * comment line, then one key=value line per known key, then any unknown entries.
 * SettingsText::parse reads such text into a Settings, or returns false with a line-numbered
 * reason in why. A round trip through format and parse must give back equal settings, unknown keys
 * included.
 */
#include "state/SettingsText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares every field, otherEntries too, so dropped or reordered unknown keys fail the check.
bool sameSettings(const Settings& a, const Settings& b) {
    return a.effectsVolume == b.effectsVolume && a.musicVolume == b.musicVolume &&
           a.clockSpeed == b.clockSpeed && a.bestEscape == b.bestEscape &&
           a.otherEntries == b.otherEntries;
}

TEST(SettingsText, WritesOneKeyALineAndReadsItBack) {
    Settings settings;
    settings.effectsVolume = 0.25f;
    settings.musicVolume = 0;
    settings.clockSpeed = ClockSpeed::Half;
    settings.bestEscape = 42.3001f;
    const std::string text = SettingsText::format(settings);
    // 42.3001 comes back exactly as set, and 0 and 1 as bare integers, so numbers carry no
    // trailing zeros.
    EXPECT_EQ(text,
              "# gasroom settings, written by the game and read when it starts\n"
              "effects-volume=0.25\n"
              "music-volume=0\n"
              "clock=half\n"
              "best-escape=42.3001\n");
    Settings read;
    std::string why;
    ASSERT_TRUE(SettingsText::parse(text, read, why)) << why;
    EXPECT_TRUE(sameSettings(read, settings));
}

TEST(SettingsText, DefaultsHaveNoBestEscape) {
    // With no best escape, the best-escape line is left out entirely.
    EXPECT_EQ(SettingsText::format(Settings()),
              "# gasroom settings, written by the game and read when it starts\n"
              "effects-volume=1\n"
              "music-volume=1\n"
              "clock=normal\n");
}

// What a person editing the file may leave: comments, blank lines, spaces around the parts,
// Windows line ends, a byte order mark, no final line break, keys in any order, keys of a later
// version (kept and written back after the known ones).
TEST(SettingsText, ReadsWhatAnEditorLeavesAndKeepsUnknownKeys) {
    // Traced: the byte order mark and every CR are dropped, and spaces and the tab around key and
    // value are trimmed. '.5' and '1.' read as 0.5 and 1. future-key splits at its first equals
    // sign, so its value keeps the second one.
    const std::string text =
        "\xEF\xBB\xBF# mine\r\n\r\n  clock = stopped \r\n\tmusic-volume=.5\r\n"
        "future-key=some value=with equals\r\neffects-volume=1.\r\nbest-escape=0";
    Settings read;
    std::string why;
    ASSERT_TRUE(SettingsText::parse(text, read, why)) << why;
    EXPECT_EQ(read.clockSpeed, ClockSpeed::Stopped);
    EXPECT_FLOAT_EQ(read.musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(read.effectsVolume, 1);
    ASSERT_TRUE(read.bestEscape.has_value());
    EXPECT_FLOAT_EQ(*read.bestEscape, 0);
    // Known keys are written back in fixed order, followed by the unknown one unchanged.
    EXPECT_EQ(SettingsText::format(read),
              "# gasroom settings, written by the game and read when it starts\n"
              "effects-volume=1\nmusic-volume=0.5\nclock=stopped\nbest-escape=0\n"
              "future-key=some value=with equals\n");
}

TEST(SettingsText, MissingKeysKeepTheirDefaults) {
    Settings read;
    // Set away from the default to show that parse starts from defaults: a key absent from the
    // text ends at its default, not at what read held before.
    read.effectsVolume = 0.5f;
    std::string why;
    ASSERT_TRUE(SettingsText::parse("# nothing set\n\n", read, why)) << why;
    EXPECT_TRUE(sameSettings(read, Settings()));
}

// Every text that is not wholly well-formed is refused as a whole, naming the line, and leaves
// the settings as they were.
TEST(SettingsText, RefusesAMalformedTextNamingTheLine) {
    // Each case pairs a text with its exact reason. Numbers must be plain decimals, so an
    // exponent, nan, a second point or a word are refused. So are volumes outside 0 to 1, a
    // negative best, a best of 1000000 and one too long for a float. A repeated key is reported on
    // its second line.
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } kCases[] = {
        {"garbage", "hello world\n", "line 1: not a key=value line"},
        {"binary", std::string("\x00\x01\xff=\x02", 5), "line 1: not a key=value line"},
        {"no key", "=1\n", "line 1: not a key=value line"},
        {"key with a capital", "Clock=half\n", "line 1: not a key=value line"},
        {"cut in a key", "effects-volume=0.5\nmusic-vol", "line 2: not a key=value line"},
        {"cut in a value", "clock=hal", "line 1: not a value clock takes"},
        {"cut after the equals", "# x\neffects-volume=\n",
         "line 2: not a value effects-volume takes"},
        {"volume above 1", "music-volume=1.5\n", "line 1: not a value music-volume takes"},
        {"negative volume", "effects-volume=-0.1\n", "line 1: not a value effects-volume takes"},
        {"volume as a word", "effects-volume=loud\n", "line 1: not a value effects-volume takes"},
        {"exponent", "effects-volume=1e-1\n", "line 1: not a value effects-volume takes"},
        {"not a number", "music-volume=nan\n", "line 1: not a value music-volume takes"},
        {"two points", "music-volume=0.1.2\n", "line 1: not a value music-volume takes"},
        {"negative best", "best-escape=-3\n", "line 1: not a value best-escape takes"},
        {"best beyond reach", "best-escape=1000000\n", "line 1: not a value best-escape takes"},
        {"huge best", "best-escape=" + std::string(400, '9') + "\n",
         "line 1: not a value best-escape takes"},
        {"unknown speed", "clock=fast\n", "line 1: not a value clock takes"},
        {"key twice", "clock=half\nclock=normal\n", "line 2: clock given twice"},
    };
    for (const auto& c : kCases) {
        Settings read;
        // A non-default value that must survive every refused parse.
        read.musicVolume = 0.75f;
        std::string why;
        EXPECT_FALSE(SettingsText::parse(c.text, read, why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
        EXPECT_FLOAT_EQ(read.musicVolume, 0.75f) << c.name;
        EXPECT_EQ(read.clockSpeed, ClockSpeed::Normal) << c.name;
    }
}

}  // namespace
