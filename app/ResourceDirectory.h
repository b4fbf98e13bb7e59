// Where the game's files are. The game reads them relative to the current directory, so its
// entry points enter this directory before anything else, wherever they were started from.
#pragma once

#include <filesystem>
#include <vector>

// The places to look, in order: "resources" beside the executable, the data directory of an
// install relative to it (bin/../share/gasroom), then the given fallbacks (the source tree the
// program was built from, the data directory it was configured for). An empty executable path
// (not known on this platform) leaves out the first two.
std::vector<std::filesystem::path> resourceCandidates(
    const std::filesystem::path& executable, const std::vector<std::filesystem::path>& fallbacks);

// Makes the first candidate that is a directory current; false when none can be entered.
bool enterResourceDirectory(const std::vector<std::filesystem::path>& candidates);
