// An escape as the ending reports it: the time left, and the best so far, kept with the settings.
#pragma once

#include <optional>

struct EscapeRecord {
    // Seconds left at this escape; never below zero.
    float timeLeft = 0;
    // Made with the clock stopped: shown, not counted.
    bool practice = false;
    // The best escape so far, this one included when it counts; none while only practice ones
    // were made.
    std::optional<float> best;

    // Counts an escape with this much time left: unless the clock was stopped, a time better than
    // the best becomes the best and the settings are written.
    static EscapeRecord count(float timeLeft);
};
