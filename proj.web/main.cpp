// The game's browser entry point: the page preloads resources/ into the browser's file system, so
// the game enters that directory and runs. The page calls the main loop after main() returns,
// so the application lives as long as the page.
#include <cstdio>

#include "app/AppDelegate.h"
#include "app/ResourceDirectory.h"
#include "platform/SettingsFolder.h"

int main() {
    if (!enterResourceDirectory({"/resources"})) {
        std::fprintf(stderr, "gasroom: the page preloaded no resources\n");
        return 1;
    }
    static AppDelegate app(cocos2d::SettingsFolder::forApplication("gasroom"));
    return cocos2d::Application::getInstance()->run();
}
