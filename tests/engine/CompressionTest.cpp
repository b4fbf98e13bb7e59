/*
 * Tests Base64 decoding and ZipUtils::inflateMemory, packing the test data with zlib directly so
 * inflation is checked against a real encoder. deflateWith compresses a whole buffer in one
 * Z_FINISH call into a zlib or a gzip stream. The inflate tests then check that both wrappers
 * round-trip, that truncated, plain or null input fails, and that the last argument caps the
 * inflated size.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "base/Base64.h"
#include "base/ZipUtils.h"

using namespace cocos2d;

namespace {

// Output cap passed to inflateMemory in the rejection and limit tests.
constexpr size_t kLimit = 100000;

std::vector<unsigned char> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// windowBits 15 writes a zlib stream, 15 + 16 a gzip one.
std::vector<unsigned char> deflateWith(const std::vector<unsigned char>& data, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the worst-case packed size for this input, and the extra 32 bytes are slack,
    // so the single Z_FINISH call can complete the stream; total_out then trims the vector to what
    // was written.
    std::vector<unsigned char> out(deflateBound(&stream, data.size()) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

TEST(Base64, DecodesAcrossWhitespaceAndPadding) {
    struct Case {
        const char* text;
        const char* decoded;
    };
    // The second case puts LF, CR LF and spaces inside the text and must still decode; the empty
    // case decodes to nothing and still counts as success.
    const Case cases[] = {
        {"aGVsbG8=", "hello"}, {"aGVs\nbG8g\r\n d29y bGQ=", "hello world"},
        {"YQ==", "a"},         {"YWI=", "ab"},
        {"YWJj", "abc"},       {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<unsigned char> out;
        ASSERT_TRUE(Base64::decode(c.text, out));
        EXPECT_EQ(out, bytesOf(c.decoded));
    }
}

TEST(Base64, RejectsStrayCharactersAndLoneSextets) {
    std::vector<unsigned char> out;
    EXPECT_FALSE(Base64::decode("aGV*bG8=", out));
    // A rejected decode leaves the output empty.
    EXPECT_TRUE(out.empty());
    // Five characters leave one sextet after the full quad, too few bits to form a byte.
    EXPECT_FALSE(Base64::decode("aGVsb", out));
}

TEST(ZipUtils, InflatesGzipAndZlibStreams) {
    std::vector<unsigned char> original;
    for (int i = 0; i < 100000; ++i) {
        // Cycling through 251 values keeps the data from being a single repeated byte.
        original.push_back(static_cast<unsigned char>((i * 7) % 251));
    }
    for (int windowBits : {15, 15 + 16}) {
        SCOPED_TRACE(windowBits);
        std::vector<unsigned char> packed = deflateWith(original, windowBits);
        std::vector<unsigned char> out;
        // The original size is passed as the cap, so an exact fit must be accepted.
        ASSERT_TRUE(ZipUtils::inflateMemory(packed.data(), packed.size(), out, original.size()));
        EXPECT_EQ(out, original);
    }
}

TEST(ZipUtils, RejectsTruncatedAndForeignData) {
    std::vector<unsigned char> packed = deflateWith(bytesOf(std::string(5000, 'x')), 15 + 16);
    std::vector<unsigned char> out;
    // Half a gzip stream lacks its end and trailer.
    EXPECT_FALSE(ZipUtils::inflateMemory(packed.data(), packed.size() / 2, out, kLimit));
    EXPECT_TRUE(out.empty());
    std::vector<unsigned char> text = bytesOf("not compressed at all");
    EXPECT_FALSE(ZipUtils::inflateMemory(text.data(), text.size(), out, kLimit));
    EXPECT_FALSE(ZipUtils::inflateMemory(nullptr, 0, out, kLimit));
}

TEST(ZipUtils, StopsAtTheLimit) {
    struct Case {
        size_t inflated;
        bool accepted;
    };
    // A run of one byte packs a thousandfold: the small input alone says nothing of the output.
    const Case cases[] = {
        {kLimit - 1, true}, {kLimit, true}, {kLimit + 1, false}, {kLimit * 64, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inflated);
        std::vector<unsigned char> packed =
            deflateWith(std::vector<unsigned char>(c.inflated, 'x'), 15 + 16);
        std::vector<unsigned char> out;
        EXPECT_EQ(ZipUtils::inflateMemory(packed.data(), packed.size(), out, kLimit), c.accepted);
        // A rejected inflate must leave out empty rather than holding the bytes inflated so far.
        EXPECT_EQ(out.size(), c.accepted ? c.inflated : 0u);
    }
}
