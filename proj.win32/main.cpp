// The Windows entry point: reads its command line, enters the resources directory
// (app/ResourceDirectory.h), the folder beside the executable wherever the game was started
// from; then the delegate registers itself as the application, with the player's settings under
// %APPDATA%, and the engine's main loop runs until the director ends.
//   gasroom.exe [--questions FILE]   FILE: a question bank to play with
//                                    (app/QuestionBankOption.h)
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/QuestionBankOption.h"
#include "app/ResourceDirectory.h"
#include "cocos2d.h"
#include "platform/ExecutablePath.h"
#include "platform/SettingsFolder.h"

namespace {

// A double-clicked program has no console: the player sees this box or nothing.
void tell(const std::wstring& message) {
    MessageBoxW(nullptr, message.c_str(), L"gasroom", MB_OK | MB_ICONERROR);
}

// The wide command line's arguments after the program's name, so that a bank's path keeps every
// character the file system allows.
std::vector<std::wstring> arguments() {
    std::vector<std::wstring> args;
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words != nullptr) {
        for (int i = 1; i < count; ++i) {
            args.emplace_back(words[i]);
        }
        LocalFree(words);
    }
    return args;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    namespace fs = std::filesystem;
    const std::vector<std::wstring> args = arguments();
    std::optional<fs::path> questions;
    if (args.size() == 2 && args[0] == L"--questions") {
        // Made absolute here: the game enters its resources directory below.
        questions = fs::absolute(fs::path(args[1]));
    } else if (!args.empty()) {
        tell(L"Usage: gasroom.exe [--questions FILE]");
        return 2;
    }
    const std::vector<fs::path> candidates =
        resourceCandidates(cocos2d::ExecutablePath::path(), {});
    if (!enterResourceDirectory(candidates)) {
        std::wstring message = L"The game's files were not found. Looked in:\n";
        for (const fs::path& dir : candidates) {
            message += dir.wstring() + L"\n";
        }
        message += L"\nUnpack the whole archive and start gasroom.exe there.";
        tell(message);
        return 1;
    }
    AppDelegate app(cocos2d::SettingsFolder::forApplication("gasroom"));
    if (questions && !useQuestionBank(app, *questions, true)) {
        return 1;
    }
    return cocos2d::Application::getInstance()->run();
}
