// The engine's log function. Every message goes to standard error as one line, or, when a sink
// is installed (the headless driver traces them), to the sink instead.
#pragma once

#include <functional>
#include <string>

namespace cocos2d {

// printf-style; a trailing newline is added by the sink, not by the caller.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go; an empty function restores standard error.
void setLogSink(std::function<void(const std::string& message)> sink);

}  // namespace cocos2d
