// Conversion between UTF-8 and GBK (code page 936, the encoding of every text the game stores),
// strict both ways: a character without a form in the other encoding stops the conversion.
#pragma once

#include <cstddef>
#include <string>

namespace quelib {

class GbkCodec {
public:
    // True and the converted text in out; false with the byte offset in the input of the first
    // character that cannot be converted (or of an incomplete one at the end).
    static bool utf8ToGbk(const std::string& utf8, std::string& out, size_t& badOffset);
    static bool gbkToUtf8(const std::string& gbk, std::string& out, size_t& badOffset);
    static bool isValidGbk(const std::string& gbk);
    // 1-based line of a byte offset.
    static int lineOf(const std::string& text, size_t offset);
};

}  // namespace quelib
