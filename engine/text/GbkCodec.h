// Conversion between GBK (code page 936, the encoding of every text the game stores) and UTF-8.
// The one converter of the engine, the game and its tools; its two halves are the system's own
// converters: iconv, or the Windows code page functions.
#pragma once

#include <cstddef>
#include <string>

namespace cocos2d {

class GbkCodec {
public:
    // What becomes of a byte that starts no character of the source encoding (or starts one the
    // input cuts off).
    enum class Policy {
        Replace,  // it gives U+FFFD and the conversion goes on with the byte after it
        Strict,   // the conversion stops there and fails
    };

    struct Result {
        std::string text;      // the converted text; empty when the conversion failed
        bool ok = true;        // false only under the strict policy
        size_t badOffset = 0;  // when it failed: the offset in the input of the first bad byte
    };

    // GBK to UTF-8. A zero byte is a character like any other.
    static Result toUtf8(const std::string& gbk, Policy policy);
    // UTF-8 to GBK, strict: malformed UTF-8 or a character without a GBK form fails it.
    static Result fromUtf8(const std::string& utf8);
};

}  // namespace cocos2d
