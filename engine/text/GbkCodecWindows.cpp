#include <windows.h>

#include <algorithm>

#include "text/GbkCodec.h"

namespace cocos2d {

namespace {

// The texts are GBK whatever the system's own code page is.
constexpr UINT kGbkCodePage = 936;
constexpr wchar_t kReplacement = 0xFFFD;

GbkCodec::Result failedAt(size_t offset) {
    GbkCodec::Result result;
    result.ok = false;
    result.badOffset = offset;
    return result;
}

// UTF-16 units of the bytes, or none when they are not whole characters of the code page.
std::wstring toWide(UINT codePage, const char* bytes, size_t size) {
    const int inLength = static_cast<int>(size);
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, inLength, nullptr, 0);
    if (length <= 0) {
        return std::wstring();
    }
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, inLength, &wide[0], length);
    return wide;
}

std::string wideToUtf8(const std::wstring& wide) {
    if (wide.empty()) {
        return std::string();
    }
    const int inLength = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), inLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), inLength, &out[0], length, nullptr, nullptr);
    return out;
}

// The GBK character at gbk[i] as UTF-16, with its length in bytes (one or two); length 0 when
// no character starts there.
size_t gbkCharacterAt(const std::string& gbk, size_t i, std::wstring& wide) {
    if (i + 1 < gbk.size()) {
        wide = toWide(kGbkCodePage, gbk.data() + i, 2);
        if (wide.size() == 1) {
            return 2;
        }
    }
    wide = toWide(kGbkCodePage, gbk.data() + i, 1);
    return wide.size() == 1 ? 1 : 0;
}

// Length of the UTF-8 sequence its lead byte announces; the conversion checks the rest.
size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0xC0) {
        return 1;
    }
    if (lead < 0xE0) {
        return 2;
    }
    return lead < 0xF0 ? 3 : 4;
}

}  // namespace

GbkCodec::Result GbkCodec::toUtf8(const std::string& gbk, Policy policy) {
    Result result;
    if (gbk.empty()) {
        return result;
    }
    // Most texts are valid: convert them whole, and walk character by character only to find
    // (and replace) bad bytes.
    const std::wstring whole = toWide(kGbkCodePage, gbk.data(), gbk.size());
    if (!whole.empty()) {
        result.text = wideToUtf8(whole);
        return result;
    }
    std::wstring wide;
    std::wstring character;
    for (size_t i = 0; i < gbk.size();) {
        const size_t length = gbkCharacterAt(gbk, i, character);
        if (length > 0) {
            wide += character;
            i += length;
        } else if (policy == Policy::Strict) {
            return failedAt(i);
        } else {
            wide += kReplacement;
            ++i;
        }
    }
    result.text = wideToUtf8(wide);
    return result;
}

GbkCodec::Result GbkCodec::fromUtf8(const std::string& utf8) {
    Result result;
    for (size_t i = 0; i < utf8.size();) {
        const size_t length =
            std::min(utf8SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::wstring wide = toWide(CP_UTF8, utf8.data() + i, length);
        if (wide.empty()) {
            return failedAt(i);
        }
        const int wideLength = static_cast<int>(wide.size());
        char gbk[4];
        BOOL usedDefault = FALSE;
        const int gbkLength =
            WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, gbk,
                                sizeof gbk, nullptr, &usedDefault);
        if (gbkLength <= 0 || usedDefault) {
            return failedAt(i);
        }
        result.text.append(gbk, static_cast<size_t>(gbkLength));
        i += length;
    }
    return result;
}

}  // namespace cocos2d
