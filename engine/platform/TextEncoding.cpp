/*
 * Checks and decodes UTF-8 through one sequence reader, sequenceAt, which turns down overlong
 * forms, surrogates and code points past U+10FFFF. isValidUtf8 steps through whole sequences and
 * stops at the first bad one. toUtf8 returns valid text unchanged and otherwise tries a strict GBK
 * conversion. decodeUtf8 keeps going past bad bytes.
 */
#include "platform/TextEncoding.h"

#include "platform/GbkCodec.h"

namespace cocos2d {

namespace {

// Length of the UTF-8 sequence starting at text[i] and its code point; 0 when malformed.
size_t sequenceAt(const std::string& text, size_t i, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // Lead bytes 0xC0 and 0xC1 fall to the else branch, since they could only begin overlong
    // two-byte forms; leads from 0xF5 up would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed, for example a lone E2 82 at the end.
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // For example, E0 80 80 decodes to 0, which is below 0x800 and so rejected as overlong.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

}  // namespace

bool TextEncoding::isValidUtf8(const std::string& text) {
    char32_t codePoint = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length = sequenceAt(text, i, codePoint);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string TextEncoding::toUtf8(const std::string& utf8OrGbk) {
    if (isValidUtf8(utf8OrGbk)) {
        return utf8OrGbk;
    }
    GbkCodec::Result gbk = GbkCodec::toUtf8(utf8OrGbk, GbkCodec::Policy::Strict);
    // When the GBK reading also fails, the caller gets the original bytes back.
    return gbk.ok ? gbk.text : utf8OrGbk;
}

std::u32string TextEncoding::decodeUtf8(const std::string& text) {
    std::u32string result;
    result.reserve(text.size());
    char32_t codePoint = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length = sequenceAt(text, i, codePoint);
        if (length == 0) {
            result.push_back(U'\uFFFD');
            // Moving on by one byte gives one U+FFFD per bad byte: E2 82 41 yields FFFD, FFFD,
            // then 'A'.
            ++i;
        } else {
            result.push_back(codePoint);
            i += length;
        }
    }
    return result;
}

}  // namespace cocos2d
