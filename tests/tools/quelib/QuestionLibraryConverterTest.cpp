// UTF-8 source to the game's GBK file and back: the declaration follows the encoding, nothing
// is lost, and whatever cannot make the trip stops it with the line it is on.
#include <gtest/gtest.h>

#include <string>

#include "tools/quelib/QuestionLibraryConverter.h"

using quelib::QuestionLibraryConverter;

// The source is given with a UTF-8 byte order mark that the GBK text does not keep, and the trip
// back yields the source without it. The declaration names GBK one way and UTF-8 the other, and
// everything is compared byte for byte.
TEST(QuestionLibraryConverter, SourceMakesTheRoundTripThroughGbk) {
    const std::string source =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<L QNum=\"1\"><Q><T>中文？</T></Q></L>\n";
    std::string gbk;
    std::string error;
    ASSERT_TRUE(QuestionLibraryConverter::toGbk("\xEF\xBB\xBF" + source, gbk, error)) << error;
    EXPECT_EQ(gbk,
              "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<L QNum=\"1\"><Q><T>\xD6\xD0\xCE\xC4"
              "\xA3\xBF</T></Q></L>\n");
    std::string back;
    ASSERT_TRUE(QuestionLibraryConverter::toUtf8(gbk, back, error)) << error;
    EXPECT_EQ(back, source);
}

TEST(QuestionLibraryConverter, RefusesWhatCannotMakeTheTripAndSaysWhere) {
    struct Case {
        const char* name;
        std::string source;
        const char* error;
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<L>\n";
    const Case cases[] = {
        {"a character GBK lacks", head + "<T>笑\xF0\x9F\x98\x80</T>\n</L>",
         "line 3: \"\xF0\x9F\x98\x80\" (U+1F600) has no GBK form"},
        {"bytes that are not UTF-8", head + "<T>\xC3\x28</T>\n</L>",
         "line 3: the source is not valid UTF-8"},
        {"malformed XML", head + "<T>\n</L>", "not well-formed XML"},
        {"a declaration cut short by a version holding \"?>\"", "<?xml version=\"1.0?>\"?>\n<L/>",
         "line 1: the XML declaration is malformed: the value of version has no closing quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the result and the error are checked; what the output holds after a failure is not.
        std::string gbk = "left alone";
        std::string error;
        EXPECT_FALSE(QuestionLibraryConverter::toGbk(c.source, gbk, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    const Case back[] = {
        {"bytes that are not GBK", "<L>\n<T>\x81\x20</T></L>",
         "line 2: bytes that are not valid GBK"},
        {"an encoding not in quotes", "<?xml version=\"1.0\" encoding=\xA1\xA1\"GBK\"?>\n<L/>",
         "line 1: the XML declaration is malformed: the value of encoding is not in quotes"},
    };
    for (const Case& c : back) {
        SCOPED_TRACE(c.name);
        std::string utf8 = "left alone";
        std::string error;
        EXPECT_FALSE(QuestionLibraryConverter::toUtf8(c.source, utf8, error));
        EXPECT_EQ(error, c.error);
    }
}
