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
};

}  // namespace cocos2d
