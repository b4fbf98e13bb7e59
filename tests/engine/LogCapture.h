// Collects the engine's log lines while a test runs, and restores standard error afterwards.
#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

class LogCapture {
public:
    LogCapture() {
        cocos2d::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { cocos2d::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    size_t countContaining(const std::string& part) const {
        size_t count = 0;
        for (const std::string& line : lines) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> lines;
};
