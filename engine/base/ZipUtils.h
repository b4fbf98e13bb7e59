// Inflating compressed memory (gzip or zlib streams, detected from the header), as embedded
// particle textures need. Leaves out the original's zip archive and compressed texture formats.
#pragma once

#include <cstddef>
#include <vector>

namespace cocos2d {

class ZipUtils {
public:
    // False (and out empty) on a corrupt or truncated stream, or one that inflates to more than
    // `limit` bytes: a few kilobytes of crafted input can inflate without end.
    static bool inflateMemory(const unsigned char* in, size_t length,
                              std::vector<unsigned char>& out, size_t limit);
};

}  // namespace cocos2d
