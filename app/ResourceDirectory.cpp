/*
 * Builds an ordered list of directories that may hold the game's files and makes the first usable
 * one current; callers pass the result of resourceCandidates to enterResourceDirectory.
 */
#include "app/ResourceDirectory.h"

#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> resourceCandidates(const fs::path& executable,
                                         const std::vector<fs::path>& fallbacks) {
    std::vector<fs::path> candidates;
    if (!executable.empty()) {
        const fs::path dir = executable.parent_path();
        candidates.push_back(dir / "resources");
        candidates.push_back(dir.parent_path() / "share" / "gasroom");
    }
    candidates.insert(candidates.end(), fallbacks.begin(), fallbacks.end());
    return candidates;
}

bool enterResourceDirectory(const std::vector<fs::path>& candidates) {
    for (const fs::path& dir : candidates) {
        std::error_code error;
        if (fs::is_directory(dir, error)) {
            // A directory that exists but cannot be entered sets error, and the loop moves on to
            // the next candidate instead of failing.
            fs::current_path(dir, error);
            if (!error) {
                return true;
            }
        }
    }
    return false;
}
