// Stepping through UTF-8 by characters and writing code points, held against the decoder: a
// malformed byte is one character wherever the text is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/TextEncoding.h"

using cocos2d::TextEncoding;

TEST(TextEncoding, StepsByCharactersAsTheDecoderReadsThem) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> starts;  // where each character starts, then the text's end
    };
    // Each malformed byte counts as a character of its own, so the starts step by one through it.
    // A valid sequence right after a bad lead byte is still read whole, as the last case shows.
    const Case cases[] = {
        {"empty", "", {0}},
        {"one byte", "ab", {0, 1, 2}},
        {"two bytes", "\xC3\xA9x", {0, 2, 3}},
        {"three bytes", "中文", {0, 3, 6}},
        {"four bytes", "😀a", {0, 4, 5}},
        {"all lengths", "a\xC3\xA9中😀", {0, 1, 3, 6, 10}},
        {"stray byte",
         "a\xFF"
         "b",
         {0, 1, 2, 3}},
        {"lone continuation", "\x80中", {0, 1, 4}},
        {"cut short",
         "\xE4\xB8"
         "b",
         {0, 1, 2, 3}},
        {"cut short at the end", "a\xF0\x9F\x98", {0, 1, 2, 3, 4}},
        {"overlong", "\xC0\xAF", {0, 1, 2}},
        {"surrogate", "\xED\xA0\x80", {0, 1, 2, 3}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {0, 1, 2, 3, 4}},
        {"valid after a bad lead", "\xE4\xC3\xA9", {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u32string decoded = TextEncoding::decodeUtf8(c.text);
        // starts holds one more entry than there are characters, the last being the text's end, so
        // this line also checks the decoder's character count.
        ASSERT_EQ(decoded.size() + 1, c.starts.size());
        EXPECT_EQ(TextEncoding::countCharacters(c.text), decoded.size());
        for (size_t k = 0; k + 1 < c.starts.size(); ++k) {
            // Stepping forward and back must agree with each other and with the decoder at every
            // start, malformed bytes included.
            EXPECT_EQ(TextEncoding::nextCharacter(c.text, c.starts[k]), c.starts[k + 1]);
            EXPECT_EQ(TextEncoding::previousCharacter(c.text, c.starts[k + 1]), c.starts[k]);
            EXPECT_EQ(TextEncoding::codePointAt(c.text, c.starts[k]), decoded[k]);
        }
        // Positions run one past the end. Only the listed starts, the text's end among them, are
        // boundaries, so size+1 must not be one.
        for (size_t at = 0; at <= c.text.size() + 1; ++at) {
            const bool start = std::find(c.starts.begin(), c.starts.end(), at) != c.starts.end();
            EXPECT_EQ(TextEncoding::isCharacterBoundary(c.text, at), start) << "at " << at;
        }
    }
}

TEST(TextEncoding, StepsStopAtTheEnds) {
    const std::string text = "中";
    // Positions at or past the end clamp to the text's size going forward and to 0 going back;
    // reading at the end gives U+FFFD.
    EXPECT_EQ(TextEncoding::nextCharacter(text, 3), 3u);
    EXPECT_EQ(TextEncoding::nextCharacter(text, 9), 3u);
    EXPECT_EQ(TextEncoding::previousCharacter(text, 0), 0u);
    EXPECT_EQ(TextEncoding::previousCharacter(text, 9), 0u);
    EXPECT_EQ(TextEncoding::codePointAt(text, 3), U'\uFFFD');
}

TEST(TextEncoding, WritesEachCodePointInItsShortestForm) {
    struct Case {
        char32_t codePoint;
        std::string bytes;
    };
    const Case cases[] = {
        {U'\0', std::string(1, '\0')},
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x4E2D, "中"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "😀"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        // No characters: written as U+FFFD.
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // The leading x shows that appendUtf8 appends rather than overwrites, and it puts a valid
        // character before the case's bytes.
        std::string text = "x";
        TextEncoding::appendUtf8(text, c.codePoint);
        EXPECT_EQ(text, "x" + c.bytes) << std::hex << static_cast<unsigned long>(c.codePoint);
        // Surrogates and values past U+10FFFF are not characters, so they come back from the
        // decoder as U+FFFD, not as themselves.
        const bool character =
            c.codePoint < 0xD800 || (c.codePoint > 0xDFFF && c.codePoint <= 0x10FFFF);
        EXPECT_EQ(TextEncoding::decodeUtf8(text),
                  std::u32string(U"x") + (character ? c.codePoint : U'\uFFFD'));
    }
}
