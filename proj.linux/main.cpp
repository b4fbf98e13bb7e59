// The game's Linux entry point. The game reads its files relative to the current directory, so
// it first enters its resources directory, wherever it was launched from: "resources" beside the
// executable, then the data directory of an install relative to it (bin/../share/gasroom), then
// the source tree it was built from, then the data directory it was configured for.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/AppDelegate.h"
#include "platform/ExecutablePath.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> resourceCandidates() {
    std::vector<fs::path> candidates;
    const fs::path here = cocos2d::ExecutablePath::directory();
    if (!here.empty()) {
        candidates.push_back(here / "resources");
        candidates.push_back(here.parent_path() / "share" / "gasroom");
    }
    candidates.emplace_back(GASROOM_SOURCE_RESOURCES);
    candidates.emplace_back(GASROOM_DATA_DIR);
    return candidates;
}

bool enterResources(const std::vector<fs::path>& candidates) {
    for (const fs::path& dir : candidates) {
        std::error_code error;
        if (fs::is_directory(dir, error)) {
            fs::current_path(dir, error);
            if (!error) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main() {
    const std::vector<fs::path> candidates = resourceCandidates();
    if (!enterResources(candidates)) {
        std::fprintf(stderr, "gasroom: no resources directory found; looked in:\n");
        for (const fs::path& dir : candidates) {
            std::fprintf(stderr, "  %s\n", dir.c_str());
        }
        return 1;
    }
    AppDelegate app;
    return cocos2d::Application::getInstance()->run();
}
