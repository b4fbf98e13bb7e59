/*
 * Measures wall time from the stamp in GASROOM_LAUNCHED_AT to this call, with both read as seconds
 * since the epoch on the system clock.
 */
#include "LaunchClock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void reportFirstFrame() {
    const char* launched = std::getenv("GASROOM_LAUNCHED_AT");
    if (!launched || !*launched) {
        return;
    }
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::printf("first-frame %.4f\n", now - std::strtod(launched, nullptr));
    std::fflush(stdout);
}
