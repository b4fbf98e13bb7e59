/*
 * Formats numbers, text and colours as the fields of dump lines.
 */
#include "base/DumpFormat.h"

#include <cstdio>

namespace cocos2d {
namespace dump {

std::string number(double value) {
    char buffer[32];
    // %g keeps six significant digits, so 0.5 prints as 0.5 and 1234567 prints as 1.23457e+06.
    // Every double fits the 32-byte buffer in this form.
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Only quote, backslash and line feed are escaped; other control characters pass through
        // unchanged.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string color(const Color3B& color) {
    return "(" + std::to_string(color.r) + "," + std::to_string(color.g) + "," +
           std::to_string(color.b) + ")";
}

}  // namespace dump
}  // namespace cocos2d
