// Writes a file whole or not at all: the contents go to a new file beside it, which then takes the
// file's name in one step. A crash, a full disk or a second writer never leaves a cut-off file.
#pragma once

#include <filesystem>
#include <string>

namespace cocos2d {

class AtomicFile {
public:
    // Replaces (or creates) the file with the contents. The folder must exist. On failure the
    // file is as it was, no temporary file is left behind, and why says what went wrong.
    static bool write(const std::filesystem::path& file, const std::string& contents,
                      std::string& why);
};

}  // namespace cocos2d
