// Where the running program's file lies, so that it finds the files shipped beside it whatever
// the working directory is.
#pragma once

#include <filesystem>

namespace cocos2d {

class ExecutablePath {
public:
    // The executable's own file; empty when the system cannot tell.
    static std::filesystem::path path();
};

}  // namespace cocos2d
