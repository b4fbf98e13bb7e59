// Number and text formatting of the driver's dump lines, shared by every node class that adds
// its own fields.
#pragma once

#include <string>

#include "base/Types.h"

namespace cocos2d {
namespace dump {

// printf "%g".
std::string number(double value);
// Double quotes around the text, with \" for a quote, \\ for a backslash and \n for a line break.
std::string quoted(const std::string& text);
// "(R,G,B)".
std::string color(const Color3B& color);

}  // namespace dump
}  // namespace cocos2d
