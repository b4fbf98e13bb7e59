/*
 * Formats printf-style messages, sizing each in a first pass, and sends each to the installed sink
 * or else to standard error as one line.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cocos2d {

namespace {
std::function<void(const std::string&)>& logSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // vsnprintf consumes a va_list, so the sizing pass uses a copy and args stays usable for the
    // real write.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        message.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);

    if (logSink()) {
        logSink()(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

void setLogSink(std::function<void(const std::string&)> sink) {
    logSink() = std::move(sink);
}

}  // namespace cocos2d
