#include <iconv.h>

#include <cerrno>

#include "base/Log.h"
#include "text/GbkCodec.h"

namespace cocos2d {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

GbkCodec::Result failedAt(size_t offset) {
    GbkCodec::Result result;
    result.ok = false;
    result.badOffset = offset;
    return result;
}

// Without a converter only ASCII, which both encodings share, can be read.
GbkCodec::Result asciiOnly(const std::string& input, GbkCodec::Policy policy) {
    GbkCodec::Result result;
    for (size_t i = 0; i < input.size(); ++i) {
        if (static_cast<unsigned char>(input[i]) < 0x80) {
            result.text += input[i];
        } else if (policy == GbkCodec::Policy::Strict) {
            return failedAt(i);
        } else {
            result.text += kReplacement;
        }
    }
    return result;
}

GbkCodec::Result convert(const char* to, const char* from, const std::string& input,
                         GbkCodec::Policy policy) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        log("GbkCodec: this system cannot convert %s to %s; only ASCII is read", from, to);
        return asciiOnly(input, policy);
    }
    GbkCodec::Result result;
    std::string in = input;  // iconv takes a pointer to non-const input
    char* src = in.data();
    size_t srcLeft = in.size();
    char chunk[4096];
    while (srcLeft > 0) {
        char* dst = chunk;
        size_t dstLeft = sizeof chunk;
        const size_t done = iconv(converter, &src, &srcLeft, &dst, &dstLeft);
        const int error = errno;
        result.text.append(chunk, dst);
        // E2BIG only asks for another round; EILSEQ is a bad byte, EINVAL a character cut off
        // at the end.
        if (done != static_cast<size_t>(-1) || error == E2BIG) {
            continue;
        }
        const auto offset = static_cast<size_t>(src - in.data());
        if (policy == GbkCodec::Policy::Strict) {
            result = failedAt(offset);
            break;
        }
        result.text += kReplacement;
        ++src;
        --srcLeft;
    }
    iconv_close(converter);
    return result;
}

}  // namespace

GbkCodec::Result GbkCodec::toUtf8(const std::string& gbk, Policy policy) {
    return convert("UTF-8", "GBK", gbk, policy);
}

GbkCodec::Result GbkCodec::fromUtf8(const std::string& utf8) {
    return convert("GBK", "UTF-8", utf8, Policy::Strict);
}

}  // namespace cocos2d
