// The engine's file access: path resolution against the current directory, whole-file reads
// and Apple XML property lists. Leaves out search paths, resolution directories and writing.
#pragma once

#include <string>
#include <vector>

#include "base/Value.h"

namespace cocos2d {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Absolute names are kept; relative names resolve against the current directory. The file
    // need not exist; an empty name gives an empty path.
    std::string fullPathForFilename(const std::string& filename) const;
    // True for an existing regular file.
    bool isFileExist(const std::string& filename) const;
    // The whole file; empty (and one log line) when it cannot be read.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // The root dictionary of an XML plist: dict, array, string, integer, real, true, false; a
    // date and base64 data are kept as their text. Empty (and one log line) on a missing or
    // malformed file.
    ValueMap getValueMapFromFile(const std::string& filename) const;

private:
    FileUtils() = default;
};

}  // namespace cocos2d
