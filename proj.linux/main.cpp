// The game's Linux entry point: reads its command line, enters the resources directory
// (app/ResourceDirectory.h), then runs the game with the player's settings in the user's
// configuration folder.
//   gasroom [--questions FILE]   FILE: a question bank to play with (app/QuestionBankOption.h)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/AppDelegate.h"
#include "app/QuestionBankOption.h"
#include "app/ResourceDirectory.h"
#include "platform/ExecutablePath.h"
#include "platform/SettingsFolder.h"

namespace {

const char kUsage[] = "usage: gasroom [--questions FILE]\n";

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::optional<fs::path> questions;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--questions") != 0 || questions) {
            std::fprintf(stderr, "gasroom: unexpected argument %s\n%s", argv[i], kUsage);
            return 2;
        }
        if (i + 1 == argc) {
            std::fprintf(stderr, "gasroom: --questions expects a file\n%s", kUsage);
            return 2;
        }
        // Made absolute here: the game enters its resources directory below.
        questions = fs::absolute(argv[++i]);
    }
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
    if (questions && !useQuestionBank(app, *questions, true)) {
        return 1;
    }
    return cocos2d::Application::getInstance()->run();
}
