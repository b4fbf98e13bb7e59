// Inflating compressed memory (gzip or zlib streams, detected from the header), as embedded
// particle textures need. Leaves out the original's zip archive and compressed texture formats.
#pragma once

#include <cstddef>
#include <vector>

namespace cocos2d {

class ZipUtils {
public:
    // False (and out empty) on a corrupt or truncated stream.
    static bool inflateMemory(const unsigned char* in, size_t length,
                              std::vector<unsigned char>& out);
};

}  // namespace cocos2d
