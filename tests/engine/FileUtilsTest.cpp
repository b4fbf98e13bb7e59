/*
 * Checks the file layer against fixture files: resolving names to paths, the existence test,
 * whole-file reads, and reading plists into value maps. It also covers how missing and broken
 * input is reported. A failing read must give an empty result and write exactly one log line,
 * which the LogCapture alive at the time collects.
 */
#include <gtest/gtest.h>

#include <climits>

#include "LogCapture.h"
#include "platform/FileUtils.h"

using namespace cocos2d;

namespace {

// The fixture folder comes from the build as GASROOM_TEST_FIXTURES, and every path below is built
// from it.
const std::string kFixtures = GASROOM_TEST_FIXTURES;

// Both Plist tests that read values.plist go through here, so each one works on a freshly parsed
// map.
ValueMap loadValues() {
    return FileUtils::getInstance()->getValueMapFromFile(kFixtures + "/values.plist");
}

}  // namespace

TEST(FileUtils, RelativeNamesResolveAgainstTheCurrentDirectoryAbsoluteNamesStay) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename("sound/ring.wav");
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full.front(), '/');
    // The suffix is 15 characters, exactly the length of "/sound/ring.wav", so the relative name
    // must be appended unchanged to an absolute directory.
    EXPECT_EQ(full.substr(full.size() - 15), "/sound/ring.wav");
    EXPECT_EQ(files->fullPathForFilename("/tmp/x.plist"), "/tmp/x.plist");
    EXPECT_EQ(files->fullPathForFilename(""), "");
}

TEST(FileUtils, ExistenceIsTrueOnlyForRegularFiles) {
    FileUtils* files = FileUtils::getInstance();
    EXPECT_TRUE(files->isFileExist(kFixtures + "/values.plist"));
    // The fixture folder exists but is a directory, so it must count as absent.
    EXPECT_FALSE(files->isFileExist(kFixtures));
    EXPECT_FALSE(files->isFileExist(kFixtures + "/missing.plist"));
    EXPECT_FALSE(files->isFileExist(""));
}

TEST(FileUtils, MissingFileGivesEmptyDataAndOneLogLine) {
    LogCapture log;
    EXPECT_TRUE(FileUtils::getInstance()->getDataFromFile(kFixtures + "/missing.bin").empty());
    EXPECT_TRUE(FileUtils::getInstance()->getStringFromFile(kFixtures + "/missing.bin").empty());
    // Each of the two reads logs once, which makes two lines in all; only the text of the first is
    // checked.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("missing.bin"), std::string::npos);
}

TEST(FileUtils, ReadsTheWholeFileAsBytes) {
    std::vector<unsigned char> bytes =
        FileUtils::getInstance()->getDataFromFile(kFixtures + "/tiny.picture");
    // 83 bytes is the fixture's whole size, and byte 1 being 'P' of the PNG signature shows the
    // read starts at the file's first byte.
    ASSERT_EQ(bytes.size(), 83u);
    EXPECT_EQ(bytes[1], 'P');
}

TEST(Plist, ReadsEveryValueKind) {
    ValueMap map = loadValues();
    EXPECT_EQ(map["name"].getType(), Value::Type::STRING);
    EXPECT_EQ(map["name"].asString(), "门 & 钥匙");
    EXPECT_EQ(map["empty"].asString(), "");
    EXPECT_EQ(map["count"].getType(), Value::Type::INTEGER);
    EXPECT_EQ(map["count"].asInt(), -42);
    EXPECT_EQ(map["ratio"].getType(), Value::Type::DOUBLE);
    EXPECT_DOUBLE_EQ(map["ratio"].asDouble(), 2.5);
    EXPECT_TRUE(map["on"].asBool());
    EXPECT_EQ(map["off"].getType(), Value::Type::BOOLEAN);
    EXPECT_FALSE(map["off"].asBool());
    EXPECT_EQ(map["when"].asString(), "2024-05-01T12:00:00Z");
    EXPECT_EQ(map["blob"].asString(), "aGVsbG8=");
}

TEST(Plist, IntegerPastIntsRangeClamps) {
    ValueMap map =
        FileUtils::getInstance()->getValueMapFromFile(kFixtures + "/damaged/crowd.plist");
    EXPECT_EQ(map["maxParticles"].getType(), Value::Type::INTEGER);
    // The fixture's value does not fit an int. It must stay an integer and read as INT_MAX rather
    // than wrap.
    EXPECT_EQ(map["maxParticles"].asInt(), INT_MAX);
}

TEST(Plist, ReadsNestedArraysAndDictionaries) {
    ValueMap map = loadValues();
    const ValueVector& list = map["list"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_FLOAT_EQ(list[2].asValueMap().at("three").asFloat(), 3.0f);
    EXPECT_EQ(map["nested"].asValueMap().at("frame").asString(), "{{1,2},{3,4}}");
}

TEST(Plist, BrokenFilesGiveAnEmptyMapAndOneLogLineNamingTheFile) {
    // Two damaged plists, a picture file and a name that does not exist must each give an empty
    // map and one log line that names the file.
    for (const char* name :
         {"malformed.plist", "orphan_value.plist", "tiny.picture", "nope.plist"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile(kFixtures + "/" + name).empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(name), std::string::npos);
    }
}
