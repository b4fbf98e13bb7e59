/*
 * Maps a byte offset to its 1-based line by counting the newlines before it.
 */
#include "tools/quelib/LineNumber.h"

#include <algorithm>

namespace quelib {

int lineOf(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

}  // namespace quelib
