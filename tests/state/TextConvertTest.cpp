/*
 * Checks that ansiToUtf8 turns GBK bytes into UTF-8, including bytes that start no character, text
 * that ends early and long inputs.
 */
#include "state/TextConvert.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Test sources are UTF-8, so GBK inputs are written as bytes.
const std::string kStartGbk = "\xBF\xAA\xCA\xBC";  // 开始
const std::string kReplacement = "\xEF\xBF\xBD";   // U+FFFD

struct ConvertCase {
    const char* name;
    std::string gbk;
    std::string utf8;
};

TEST(AnsiToUtf8, ConvertsGbkToUtf8) {
    // A byte that can't start a character, or a lead byte followed by ASCII or by nothing, becomes
    // one replacement character while the rest still converts. A zero byte ends the text.
    const ConvertCase cases[] = {
        {"empty", "", ""},
        {"ascii", "Time 60.5 s\n", "Time 60.5 s\n"},
        {"start", kStartGbk, "开始"},
        {"punctuation", "\xA1\xAD\xA3\xAC\xA3\xBF", "…，？"},
        {"euro sign of code page 936", "\x80", "€"},
        {"byte that starts nothing", "\xFF" + kStartGbk, kReplacement + "开始"},
        {"lead byte before ascii", "\x81 A", kReplacement + " A"},
        {"character cut off at the end", "\xBF\xAA\xCA", "开" + kReplacement},
        {"zero byte ends the text", std::string("\xBF\xAA\0\xCA\xBC", 5), "开"},
        {"zero byte first", std::string("\0\xBF\xAA", 3), ""},
    };
    for (const ConvertCase& c : cases) {
        EXPECT_EQ(ansiToUtf8(c.gbk), c.utf8) << c.name;
    }
}

TEST(AnsiToUtf8, ConvertsTextsLongerThanOneWorkingChunk) {
    std::string gbk;
    std::string utf8;
    for (int i = 0; i < 1000; ++i) {
        // A six-byte unit repeated 1000 times makes 6000 input bytes, and the output must match
        // unit for unit.
        gbk += kStartGbk + "\xFF" + "a";
        utf8 += "开始" + kReplacement + "a";
    }
    EXPECT_EQ(ansiToUtf8(gbk), utf8);
}

}  // namespace
