// The game's Linux entry point: runs from the resources directory, beside the executable if
// there is one, else the installed data directory, else the source tree's.
#include <filesystem>
#include <system_error>

#include "app/AppDelegate.h"

namespace {

bool enterResources() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    const fs::path candidates[] = {
        error ? fs::path() : exe.parent_path() / "resources",
        fs::path(GASROOM_DATA_DIR),
        fs::path(GASROOM_SOURCE_RESOURCES),
    };
    for (const fs::path& dir : candidates) {
        if (!dir.empty() && fs::is_directory(dir, error)) {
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
    if (!enterResources()) {
        cocos2d::log("gasroom: no resources directory found");
        return 1;
    }
    AppDelegate app;
    return cocos2d::Application::getInstance()->run();
}
