/*
 * UTF-8 reading and stepping all rest on sequenceAt, which checks one sequence: lead byte range,
 * continuation bytes, overlong forms, surrogates and code points above U+10FFFF. Every walker
 * treats a malformed byte as a one-byte character, so the offsets from nextCharacter,
 * previousCharacter and isCharacterBoundary line up with decodeUtf8's U+FFFD output. toUtf8 hands
 * anything that is not valid UTF-8 to the strict GBK converter.
 */
#include "text/TextEncoding.h"

#include <algorithm>

#include "text/GbkCodec.h"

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
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms;
    // continuation bytes and leads from 0xF5 up fall through to malformed.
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
    // A sequence that the text's end cuts off is malformed.
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Example: E4 B8 AD starts with 4, becomes (4 << 6) | 0x38 = 0x138, then (0x138 << 6) |
        // 0x2D = 0x4E2D.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

// The longest UTF-8 sequence.
constexpr size_t kMaxSequence = 4;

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

size_t TextEncoding::wellFormedAt(const std::string& text, size_t at, char32_t& codePoint) {
    return at < text.size() ? sequenceAt(text, at, codePoint) : 0;
}

std::string TextEncoding::toUtf8(const std::string& utf8OrGbk) {
    if (isValidUtf8(utf8OrGbk)) {
        return utf8OrGbk;
    }
    GbkCodec::Result gbk = GbkCodec::toUtf8(utf8OrGbk, GbkCodec::Policy::Strict);
    // Strict conversion means a text is either wholly GBK or returned byte for byte; a partly
    // replaced result never comes back.
    return gbk.ok ? gbk.text : utf8OrGbk;
}

std::u32string TextEncoding::decodeUtf8(const std::string& text) {
    std::u32string result;
    result.reserve(text.size());
    char32_t codePoint = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length = sequenceAt(text, i, codePoint);
        if (length == 0) {
            // Only one byte is consumed, so the cut-off E4 B8 at a text's end gives two U+FFFD,
            // one for each byte.
            result.push_back(U'\uFFFD');
            ++i;
        } else {
            result.push_back(codePoint);
            i += length;
        }
    }
    return result;
}

void TextEncoding::appendUtf8(std::string& text, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        c = U'\uFFFD';
    }
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t TextEncoding::codePointAt(const std::string& text, size_t at) {
    char32_t codePoint = 0;
    if (at >= text.size() || sequenceAt(text, at, codePoint) == 0) {
        return U'\uFFFD';
    }
    return codePoint;
}

size_t TextEncoding::nextCharacter(const std::string& text, size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    char32_t codePoint = 0;
    // The max makes a malformed byte advance by exactly one, as decodeUtf8 does.
    return at + std::max<size_t>(1, sequenceAt(text, at, codePoint));
}

size_t TextEncoding::previousCharacter(const std::string& text, size_t at) {
    at = std::min(at, text.size());
    if (at == 0) {
        return 0;
    }
    // The nearest sequence that ends exactly here; else the byte before is one of its own.
    char32_t codePoint = 0;
    // Example: at 3 after E4 B8 AD, lengths 1 and 2 start on continuation bytes and fail, and
    // length 3 matches, giving 0.
    for (size_t length = 1; length <= kMaxSequence && length <= at; ++length) {
        if (sequenceAt(text, at - length, codePoint) == length) {
            return at - length;
        }
    }
    // No sequence ends exactly at `at`, so the byte before it is malformed and counts as a
    // character of its own.
    return at - 1;
}

bool TextEncoding::isCharacterBoundary(const std::string& text, size_t at) {
    if (at > text.size()) {
        return false;
    }
    // Inside a character only when a well-formed sequence from before reaches past it: a
    // malformed byte is a character of its own, and no sequence starts on a continuation byte.
    char32_t codePoint = 0;
    // Only starts up to three bytes back are checked, since a four-byte sequence that starts four
    // bytes back ends exactly at `at`. Example: at 1 in E4 B8 AD, the sequence at 0 has length 3 >
    // 1, so 1 is inside a character.
    for (size_t back = 1; back < kMaxSequence && back <= at; ++back) {
        if (sequenceAt(text, at - back, codePoint) > back) {
            return false;
        }
    }
    return true;
}

size_t TextEncoding::countCharacters(const std::string& text) {
    size_t count = 0;
    // Malformed bytes count one each, matching the length of decodeUtf8's result.
    for (size_t at = 0; at < text.size(); at = nextCharacter(text, at)) {
        ++count;
    }
    return count;
}

}  // namespace cocos2d
