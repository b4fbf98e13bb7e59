// The engine's log function. Every message goes to standard error as one line, or, when a sink
// is installed (the headless driver traces them), to the sink instead.
#pragma once

#include <functional>
#include <string>

// MinGW's C++ runtime formats the C99 way (%zu and all), not the way of the system's C library
// that plain "printf" names there: check the formats against what runs.
#ifdef __MINGW32__
#define CC_FORMAT_PRINTF(formatPos, argPos) \
    __attribute__((__format__(gnu_printf, formatPos, argPos)))
#else
#define CC_FORMAT_PRINTF(formatPos, argPos) __attribute__((__format__(printf, formatPos, argPos)))
#endif

namespace cocos2d {

// printf-style; a trailing newline is added by the sink, not by the caller.
void log(const char* format, ...) CC_FORMAT_PRINTF(1, 2);

// Replaces where log lines go; an empty function restores standard error.
void setLogSink(std::function<void(const std::string& message)> sink);

}  // namespace cocos2d
