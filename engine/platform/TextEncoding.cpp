#include "platform/TextEncoding.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <vector>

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

#ifdef _WIN32

std::string TextEncoding::toUtf8(const std::string& utf8OrGbk) {
    if (isValidUtf8(utf8OrGbk)) {
        return utf8OrGbk;
    }
    constexpr UINT kGbkCodePage = 936;
    const int inLength = static_cast<int>(utf8OrGbk.size());
    const int wideLength = MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, utf8OrGbk.data(),
                                               inLength, nullptr, 0);
    if (wideLength <= 0) {
        return utf8OrGbk;
    }
    std::vector<wchar_t> wide(static_cast<size_t>(wideLength));
    MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, utf8OrGbk.data(), inLength, wide.data(),
                        wideLength);
    const int outLength =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(outLength), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, &out[0], outLength, nullptr, nullptr);
    return out;
}

#else

std::string TextEncoding::toUtf8(const std::string& utf8OrGbk) {
    if (isValidUtf8(utf8OrGbk)) {
        return utf8OrGbk;
    }
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return utf8OrGbk;
    }
    std::vector<char> in(utf8OrGbk.begin(), utf8OrGbk.end());
    std::vector<char> out(in.size() * 2 + 4);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t status = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (status == static_cast<size_t>(-1)) {
        return utf8OrGbk;
    }
    return std::string(out.data(), out.size() - outLeft);
}

#endif

std::u32string TextEncoding::decodeUtf8(const std::string& text) {
    std::u32string result;
    result.reserve(text.size());
    char32_t codePoint = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length = sequenceAt(text, i, codePoint);
        if (length == 0) {
            result.push_back(U'\uFFFD');
            ++i;
        } else {
            result.push_back(codePoint);
            i += length;
        }
    }
    return result;
}

}  // namespace cocos2d
