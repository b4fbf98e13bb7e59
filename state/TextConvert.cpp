#include "state/TextConvert.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#include <cerrno>
#endif

#include "cocos2d.h"

namespace {

void cutAtZeroByte(std::string& text) {
    text.resize(std::strlen(text.c_str()));
}

}  // namespace

#ifdef _WIN32

namespace {
// The texts are GBK whatever the system's own code page is.
constexpr UINT kGbkCodePage = 936;
}  // namespace

std::string ansiToUtf8(std::string text) {
    cutAtZeroByte(text);
    if (text.empty()) {
        return std::string();
    }
    const int inLength = static_cast<int>(text.size());
    const int wideLength = MultiByteToWideChar(kGbkCodePage, 0, text.data(), inLength, nullptr, 0);
    std::wstring wide(static_cast<size_t>(wideLength), L'\0');
    MultiByteToWideChar(kGbkCodePage, 0, text.data(), inLength, &wide[0], wideLength);

    const int utf8Length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, &utf8[0], utf8Length, nullptr,
                        nullptr);
    return utf8;
}

#else

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Without a GBK converter only ASCII survives; every other byte is marked as unreadable.
std::string asciiOnly(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
        } else {
            out += kReplacement;
        }
    }
    return out;
}

}  // namespace

std::string ansiToUtf8(std::string text) {
    cutAtZeroByte(text);
    if (text.empty()) {
        return std::string();
    }
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        cocos2d::log("ansiToUtf8: no GBK converter on this system");
        return asciiOnly(text);
    }

    std::string out;
    char* in = &text[0];
    size_t inLeft = text.size();
    char chunk[256];
    while (inLeft > 0) {
        char* outPtr = chunk;
        size_t outLeft = sizeof chunk;
        const size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        out.append(chunk, static_cast<size_t>(outPtr - chunk));
        if (result == static_cast<size_t>(-1) && errno != E2BIG) {
            // EILSEQ or a character cut off at the end: drop one byte and carry on after it.
            out += kReplacement;
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return out;
}

#endif
