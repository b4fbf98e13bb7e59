// The Windows entry point: enters the resources directory (app/ResourceDirectory.h), the folder
// beside the executable wherever the game was started from; then the delegate registers itself
// as the application, with the player's settings under %APPDATA%, and the engine's main loop runs
// until the director ends.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/ResourceDirectory.h"
#include "cocos2d.h"
#include "platform/ExecutablePath.h"
#include "platform/SettingsFolder.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    namespace fs = std::filesystem;
    const std::vector<fs::path> candidates =
        resourceCandidates(cocos2d::ExecutablePath::path(), {});
    if (!enterResourceDirectory(candidates)) {
        // A double-clicked program has no console: the player sees this box or nothing.
        std::wstring message = L"The game's files were not found. Looked in:\n";
        for (const fs::path& dir : candidates) {
            message += dir.wstring() + L"\n";
        }
        message += L"\nUnpack the whole archive and start gasroom.exe there.";
        MessageBoxW(nullptr, message.c_str(), L"gasroom", MB_OK | MB_ICONERROR);
        return 1;
    }
    AppDelegate app(cocos2d::SettingsFolder::forApplication("gasroom"));
    return cocos2d::Application::getInstance()->run();
}
