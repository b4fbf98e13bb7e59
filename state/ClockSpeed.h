// How fast the gas clock runs: the player's choice in the pause menu, kept with the settings.
#pragma once

enum class ClockSpeed {
    // A tenth of a second off the clock every tenth of a second.
    Normal,
    // A tenth of a second off every fifth of a second: ten seconds of play cost five.
    Half,
    // Practice: the clock stands still and the gas never comes.
    Stopped,
};
