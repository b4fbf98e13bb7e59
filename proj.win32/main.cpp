// The Windows entry point. The game reads its files relative to the current directory, so it
// first enters the "resources" folder beside the executable, wherever it was started from; then
// the delegate registers itself as the application and the engine's main loop runs until the
// director ends.
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/AppDelegate.h"
#include "cocos2d.h"
#include "platform/ExecutablePath.h"

namespace {

namespace fs = std::filesystem;

bool enterResources(const fs::path& dir) {
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        return false;
    }
    fs::current_path(dir, error);
    return !error;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const fs::path resources = cocos2d::ExecutablePath::directory() / "resources";
    if (!enterResources(resources)) {
        // A double-clicked program has no console: the player sees this box or nothing.
        const std::wstring message = L"The game's files were not found. Expected folder:\n" +
                                     resources.wstring() +
                                     L"\n\nUnpack the whole archive and start gasroom.exe there.";
        MessageBoxW(nullptr, message.c_str(), L"gasroom", MB_OK | MB_ICONERROR);
        return 1;
    }
    AppDelegate app;
    return cocos2d::Application::getInstance()->run();
}
