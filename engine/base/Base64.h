// Base64 decoding of the engine's data files (embedded particle textures). Leaves out encoding.
#pragma once

#include <string>
#include <vector>

namespace cocos2d {

class Base64 {
public:
    // Skips white space and line breaks; stops at the first '='. False on any other stray
    // character or a truncated group of one character.
    static bool decode(const std::string& text, std::vector<unsigned char>& out);
};

}  // namespace cocos2d
