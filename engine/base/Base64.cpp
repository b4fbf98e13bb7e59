/*
 * Decodes standard Base64, skipping whitespace and stopping at the first padding sign.
 */
#include "base/Base64.h"

#include <cctype>

namespace cocos2d {

namespace {

int sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

}  // namespace

bool Base64::decode(const std::string& text, std::vector<unsigned char>& out) {
    out.clear();
    // Reserves three bytes per four characters; whitespace in the text only makes the reservation
    // generous.
    out.reserve(text.size() * 3 / 4);
    unsigned int bits = 0;
    int bitCount = 0;
    int groupLength = 0;
    for (unsigned char c : text) {
        if (std::isspace(c)) {
            continue;
        }
        if (c == '=') {
            break;
        }
        int value = sextet(c);
        if (value < 0) {
            // Any other character clears the output and fails.
            out.clear();
            return false;
        }
        // Bits accumulate six at a time, and a byte is emitted once eight are pending. Older bits
        // left in the accumulator are masked off.
        bits = (bits << 6) | static_cast<unsigned int>(value);
        bitCount += 6;
        groupLength = (groupLength + 1) % 4;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<unsigned char>((bits >> bitCount) & 0xFF));
        }
    }
    // A lone trailing character carries only six bits, too few for a byte. "QUJDR", for example,
    // decodes "ABC" and then fails.
    if (groupLength == 1) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace cocos2d
