// The game's Linux entry point: enters the resources directory (app/ResourceDirectory.h), then
// runs the game with the player's settings in the user's configuration folder.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/AppDelegate.h"
#include "app/ResourceDirectory.h"
#include "platform/ExecutablePath.h"
#include "platform/SettingsFolder.h"

int main() {
    namespace fs = std::filesystem;
    const std::vector<fs::path> candidates = resourceCandidates(
        cocos2d::ExecutablePath::path(), {GASROOM_SOURCE_RESOURCES, GASROOM_DATA_DIR});
    if (!enterResourceDirectory(candidates)) {
        std::fprintf(stderr, "gasroom: no resources directory found; looked in:\n");
        for (const fs::path& dir : candidates) {
            std::fprintf(stderr, "  %s\n", dir.c_str());
        }
        return 1;
    }
    AppDelegate app(cocos2d::SettingsFolder::forApplication("gasroom"));
    return cocos2d::Application::getInstance()->run();
}
