// What the player chose and achieved that outlives a run: the volumes, the clock's speed and the
// best escape. A new game keeps it; the settings file holds it between runs.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/ClockSpeed.h"

// The longest escape the settings keep: beyond any time a player can earn, and short enough to be
// written without an exponent.
constexpr float kLongestEscape = 999999;

struct Settings {
    // 0 (silent) to 1 (full), as the pause menu's sliders set them.
    float effectsVolume = 1;
    float musicVolume = 1;
    ClockSpeed clockSpeed = ClockSpeed::Normal;
    // The most time left at an escape with the clock running; none before the first.
    std::optional<float> bestEscape;
    // Entries this version of the game does not know (a later version's), written back as read.
    std::vector<std::pair<std::string, std::string>> otherEntries;
};
