// GBK and UTF-8 both ways, and what each policy makes of bytes that are not GBK. Test sources
// are UTF-8, so GBK is written as bytes.
#include <gtest/gtest.h>

#include <string>

#include "text/GbkCodec.h"

using cocos2d::GbkCodec;

namespace {

const std::string kStartGbk = "\xBF\xAA\xCA\xBC";  // 开始
const std::string kReplacement = "\xEF\xBF\xBD";   // U+FFFD

}  // namespace

TEST(GbkCodec, EachPolicyTreatsBadBytesItsOwnWay) {
    struct Case {
        const char* name;
        std::string gbk;
        std::string replaced;  // under the replace policy
        bool strictOk;         // under the strict policy: the replaced text when ok
        size_t strictOffset;
    };
    const Case cases[] = {
        {"valid text", kStartGbk + " ok\n", "开始 ok\n", true, 0},
        {"bad lead byte", "a\xFF" + kStartGbk, "a" + kReplacement + "开始", false, 1},
        {"lead byte before ascii", "\x81 A", kReplacement + " A", false, 0},
        {"truncated trail byte", "\xBF\xAA\xCA", "开" + kReplacement, false, 2},
        {"zero byte", std::string("\xBF\xAA\0b", 4), std::string("开\0b", 5), true, 0},
        {"empty string", "", "", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GbkCodec::Result replaced = GbkCodec::toUtf8(c.gbk, GbkCodec::Policy::Replace);
        EXPECT_TRUE(replaced.ok);
        EXPECT_EQ(replaced.text, c.replaced);

        const GbkCodec::Result strict = GbkCodec::toUtf8(c.gbk, GbkCodec::Policy::Strict);
        EXPECT_EQ(strict.ok, c.strictOk);
        if (c.strictOk) {
            EXPECT_EQ(strict.text, c.replaced);
        } else {
            EXPECT_EQ(strict.text, "");
            EXPECT_EQ(strict.badOffset, c.strictOffset);
        }
    }
}

// Past the converter's working chunk, offsets still count from the start of the input.
TEST(GbkCodec, LongTextsKeepTheirOffsets) {
    std::string gbk;
    std::string utf8;
    for (int i = 0; i < 3000; ++i) {
        gbk += kStartGbk + "\xFF";
        utf8 += "开始" + kReplacement;
    }
    EXPECT_EQ(GbkCodec::toUtf8(gbk, GbkCodec::Policy::Replace).text, utf8);
    const GbkCodec::Result strict =
        GbkCodec::toUtf8(std::string(9000, 'a') + "\xFF", GbkCodec::Policy::Strict);
    EXPECT_FALSE(strict.ok);
    EXPECT_EQ(strict.badOffset, 9000u);
}

TEST(GbkCodec, EncodesUtf8StrictlyAndSaysWhereItStopped) {
    struct Case {
        const char* name;
        std::string utf8;
        bool ok;
        std::string gbk;  // when ok
        size_t badOffset;
    };
    const Case cases[] = {
        {"valid text", "开始 ok", true, kStartGbk + " ok", 0},
        {"euro sign of code page 936", "€", true, "\x80", 0},
        {"a character GBK lacks", "ab😀", false, "", 2},
        {"malformed UTF-8", "开\xC3(", false, "", 3},
        {"empty string", "", true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GbkCodec::Result result = GbkCodec::fromUtf8(c.utf8);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.text, c.gbk);
        if (!c.ok) {
            EXPECT_EQ(result.badOffset, c.badOffset);
        }
    }
}
