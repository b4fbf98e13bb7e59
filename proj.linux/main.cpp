// The game's Linux entry point: enters the resources directory (app/ResourceDirectory.h), then
// runs the game.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/AppDelegate.h"
#include "app/ResourceDirectory.h"

int main() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    const std::vector<fs::path> candidates =
        resourceCandidates(error ? fs::path() : exe, {GASROOM_SOURCE_RESOURCES, GASROOM_DATA_DIR});
    if (!enterResourceDirectory(candidates)) {
        std::fprintf(stderr, "gasroom: no resources directory found; looked in:\n");
        for (const fs::path& dir : candidates) {
            std::fprintf(stderr, "  %s\n", dir.c_str());
        }
        return 1;
    }
    AppDelegate app;
    return cocos2d::Application::getInstance()->run();
}
