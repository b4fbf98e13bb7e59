// Where the running program's file lies, so that it finds the files shipped beside it whatever
// the working directory is.
#pragma once

#include <filesystem>

namespace cocos2d {

class ExecutablePath {
public:
    // The folder holding the executable; empty when the system cannot tell.
    static std::filesystem::path directory();
};

}  // namespace cocos2d
