/*
 * Tests TextLayout's line breaking and its alignment offsets, along with some TextEncoding checks.
 * wrap decodes UTF-8 to code points and gives every character an advance of 10. It then calls
 * breakLines and turns each line's [begin, end) range back into a string. It also checks that each
 * line's width is its character count times 10. A width of 0 means only newlines break.
 */
#include <gtest/gtest.h>

#include "text/TextEncoding.h"
#include "text/TextLayout.h"

using namespace cocos2d;

namespace {

// Every character 10 px wide, so widths read as character counts.
std::vector<std::u32string> wrap(const std::string& utf8, int maxWidth) {
    const std::u32string text = TextEncoding::decodeUtf8(utf8);
    std::vector<int> advances(text.size(), 10);
    std::vector<std::u32string> result;
    for (const TextLine& line : TextLayout::breakLines(text, advances, maxWidth)) {
        EXPECT_EQ(line.width, static_cast<int>(line.end - line.begin) * 10);
        result.push_back(text.substr(line.begin, line.end - line.begin));
    }
    return result;
}

}  // namespace

TEST(TextLayout, BreaksLinesByTheRules) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        std::vector<std::u32string> lines;
    };
    // At width 75 with 10 px a character, seven characters (70) fit and an eighth (80) does not,
    // hence the lines of seven. At width 45, a word too long for the line is cut after four
    // characters.
    const Case cases[] = {
        {"no width: only newlines break", "倒计时 : 56.7001\nab", 0, {U"倒计时 : 56.7001", U"ab"}},
        {"empty lines count", "a\n\nb\n", 0, {U"a", U"", U"b", U""}},
        {"carriage returns are ignored", "ab\r\ncd", 0, {U"ab", U"cd"}},
        {"Chinese breaks between any two characters",
         "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸",
         75,
         {U"一二三四五六七", U"八九十甲乙丙丁", U"戊己庚辛壬癸"}},
        {"Latin breaks at spaces, which hang", "hello world foo", 60, {U"hello", U"world", U"foo"}},
        {"a word wider than the line is cut", "abcdefghij x", 45, {U"abcd", U"efgh", U"ij x"}},
        {"closing punctuation never starts a line", "一二三，四", 30, {U"一二", U"三，四"}},
        {"opening punctuation never ends a line", "一二“三”", 30, {U"一二", U"“三”"}},
        {"Latin next to Chinese may break", "门door", 30, {U"门", U"doo", U"r"}},
        {"fits exactly", "一二三", 30, {U"一二三"}},
        {"newline inside wrapped text", "一二三四\n五", 30, {U"一二三", U"四", U"五"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrap(c.text, c.width), c.lines);
    }
}

TEST(TextLayout, AlignsLinesAndBlocksInsideTheBox) {
    // The centre offset is the spare width halved and rounded down: (300 - 101) / 2 = 99.5 becomes
    // 99. Right alignment puts the line flush at 300 - 101 = 199.
    EXPECT_EQ(TextLayout::lineOffset(TextHAlignment::LEFT, 300, 101), 0);
    EXPECT_EQ(TextLayout::lineOffset(TextHAlignment::CENTER, 300, 101), 99);
    EXPECT_EQ(TextLayout::lineOffset(TextHAlignment::RIGHT, 300, 101), 199);
    EXPECT_EQ(TextLayout::blockOffset(TextVAlignment::TOP, 100, 30), 0);
    // Centre gives (100 - 30) / 2 = 35, and bottom gives 100 - 30 = 70.
    EXPECT_EQ(TextLayout::blockOffset(TextVAlignment::CENTER, 100, 30), 35);
    EXPECT_EQ(TextLayout::blockOffset(TextVAlignment::BOTTOM, 100, 30), 70);
    // Taller text than the box starts at the top whatever the alignment.
    for (TextVAlignment v : {TextVAlignment::TOP, TextVAlignment::CENTER, TextVAlignment::BOTTOM}) {
        EXPECT_EQ(TextLayout::blockOffset(v, 100, 120), 0);
    }
}

// isValidUtf8 rejects surrogates and overlong forms as well as other byte runs. toUtf8 converts
// text that is not UTF-8 and leaves plain ASCII unchanged.
TEST(TextEncoding, TellsUtf8FromGbkAndConvertsGbk) {
    EXPECT_TRUE(TextEncoding::isValidUtf8("楷体 Arial"));
    EXPECT_FALSE(TextEncoding::isValidUtf8("\xBF\xAC\xCC\xE5"));
    EXPECT_FALSE(TextEncoding::isValidUtf8("\xED\xA0\x80"));  // a surrogate
    EXPECT_FALSE(TextEncoding::isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_EQ(TextEncoding::toUtf8("\xBF\xAC\xCC\xE5"), "楷体");
    EXPECT_EQ(TextEncoding::toUtf8("\xBB\xAA\xCE\xC4\xE7\xFA\xE7\xEA"), "华文琥珀");
    EXPECT_EQ(TextEncoding::toUtf8("Marker Felt"), "Marker Felt");
}

TEST(TextEncoding, DecodesMalformedBytesAsReplacementCharacters) {
    // Each byte of the cut-short sequence at the end decodes to its own U+FFFD, so it gives two
    // replacement characters.
    EXPECT_EQ(TextEncoding::decodeUtf8("a\xFF"
                                       "b\xE4\xB8"),
              U"a\uFFFDb\uFFFD\uFFFD");
    EXPECT_EQ(TextEncoding::decodeUtf8("中😀"), U"中😀");
}
