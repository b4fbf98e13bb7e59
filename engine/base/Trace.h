// Engine events that the headless driver writes to its trace (scene switches, director calls,
// audio calls). Without a sink installed, emitting costs one branch and prints nothing.
#pragma once

#include <functional>
#include <string>

namespace cocos2d {
namespace trace {

// Installs the receiver of trace lines (without the time prefix); empty = tracing off.
void setSink(std::function<void(const std::string& line)> sink);
bool enabled();
void emit(const std::string& line);

}  // namespace trace
}  // namespace cocos2d
