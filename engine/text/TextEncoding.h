// Text as the game hands it to the engine: UTF-8, or GBK bytes for names the game stores in
// code page 936. Leaves out every other code page.
#pragma once

#include <string>

namespace cocos2d {

class TextEncoding {
public:
    static bool isValidUtf8(const std::string& text);
    // UTF-8 text unchanged; anything else is read as GBK. Bytes that are neither stay as given.
    static std::string toUtf8(const std::string& utf8OrGbk);
    // Code points of UTF-8 text; a malformed sequence gives U+FFFD and decoding goes on.
    static std::u32string decodeUtf8(const std::string& text);
    // Appends the code point in UTF-8; one that is no character (a surrogate, or above
    // U+10FFFF) as U+FFFD.
    static void appendUtf8(std::string& text, char32_t codePoint);

    // UTF-8 text read by characters as decodeUtf8 reads it, a malformed byte a character of its
    // own; offsets in bytes, each on a character boundary.
    // The code point of the character at `at`; U+FFFD when malformed or past the end.
    static char32_t codePointAt(const std::string& text, size_t at);
    // Where the character after the one at `at` starts; the text's size at its end.
    static size_t nextCharacter(const std::string& text, size_t at);
    // Where the character before `at` starts; 0 at the text's start.
    static size_t previousCharacter(const std::string& text, size_t at);
    // True where a character starts, and at the text's end.
    static bool isCharacterBoundary(const std::string& text, size_t at);
    // The well-formed character at `at` (before the text's end): its length in bytes, and its
    // code point in `codePoint`; 0 when the bytes there are malformed or cut short.
    static size_t wellFormedAt(const std::string& text, size_t at, char32_t& codePoint);
    static size_t countCharacters(const std::string& text);
};

}  // namespace cocos2d
