/*
 * Keeps one process-wide sink. emit forwards a line only while a non-empty sink is installed, and
 * setting an empty function turns tracing off.
 */
#include "base/Trace.h"

namespace cocos2d {
namespace trace {

namespace {
// A function-local static is built on first use, so calls during other files' static
// initialisation still find it.
std::function<void(const std::string&)>& traceSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void setSink(std::function<void(const std::string&)> sink) {
    traceSink() = std::move(sink);
}

bool enabled() {
    return static_cast<bool>(traceSink());
}

void emit(const std::string& line) {
    if (traceSink()) {
        traceSink()(line);
    }
}

}  // namespace trace
}  // namespace cocos2d
