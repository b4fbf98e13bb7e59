/*
 * Converts text between UTF-8 and code page 936 through iconv, refusing the whole text at the
 * first byte that cannot be converted. Both public conversions share one loop, and lineOf turns a
 * reported byte offset into a line number for messages.
 */
#include "tools/quelib/GbkCodec.h"

#include <iconv.h>

#include <algorithm>
#include <vector>

namespace quelib {

namespace {

constexpr const char* kGbk = "CP936";

bool convert(const char* to, const char* from, const std::string& in, std::string& out,
             size_t& badOffset) {
    out.clear();
    badOffset = 0;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    // iconv advances a non-const char pointer, so it works on a copy, and offsets are taken
    // against that copy.
    std::string input = in;
    char* src = input.data();
    size_t srcLeft = input.size();
    std::vector<char> buffer(4096);
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer.data(), dst);
        // E2BIG only asks for another round with an empty buffer; anything else is bad input.
        if (done == static_cast<size_t>(-1) && dstLeft == buffer.size()) {
            ok = false;
            // iconv leaves src at the first character it could not convert, so this is that
            // character's byte offset in the input.
            badOffset = static_cast<size_t>(src - input.data());
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        // On failure out holds nothing, never a partial conversion.
        out.clear();
    }
    return ok;
}

}  // namespace

bool GbkCodec::utf8ToGbk(const std::string& utf8, std::string& out, size_t& badOffset) {
    return convert(kGbk, "UTF-8", utf8, out, badOffset);
}

bool GbkCodec::gbkToUtf8(const std::string& gbk, std::string& out, size_t& badOffset) {
    return convert("UTF-8", kGbk, gbk, out, badOffset);
}

bool GbkCodec::isValidGbk(const std::string& gbk) {
    std::string ignored;
    size_t offset = 0;
    return gbkToUtf8(gbk, ignored, offset);
}

int GbkCodec::lineOf(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

}  // namespace quelib
