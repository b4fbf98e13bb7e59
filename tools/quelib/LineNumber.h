// Where a byte stands in a text, for messages that point into a file.
#pragma once

#include <cstddef>
#include <string>

namespace quelib {

// 1-based line of a byte offset; an offset past the end counts as the end.
int lineOf(const std::string& text, size_t offset);

}  // namespace quelib
