// gasroom-driver: the game headless, with a simulated clock, scripted input and a trace.
// Usage: gasroom-driver [--resources DIR] [--settings DIR] [--questions FILE] SCRIPT|-
// Without --resources it finds the game's files as the game does (app/ResourceDirectory.h).
// Without --settings the game reads and writes no settings: a run never touches the player's.
// --questions plays with a question bank as the game's own option does, a bank that cannot be
// played told on standard error (exit status 1).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/AppDelegate.h"
#include "app/QuestionBankOption.h"
#include "app/ResourceDirectory.h"
#include "app/StateLine.h"
#include "cocos2d.h"
#include "platform/ExecutablePath.h"
#include "tools/driver/Driver.h"

USING_NS_CC;

namespace {

const char kUsage[] =
    "usage: gasroom-driver [--resources DIR] [--settings DIR] [--questions FILE] SCRIPT|-";

// One line on standard error: what is wrong with the command line, then how to call it.
int usageError(const std::string& why) {
    std::fprintf(stderr, "gasroom-driver: %s; %s\n", why.c_str(), kUsage);
    return driver::Driver::kScriptError;
}

void setVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // No display and no sound card, whatever the caller's environment asks for: a real audio
    // driver would write its complaints to standard error and a missing device to the trace.
    setVariable("SDL_VIDEODRIVER", "dummy");
    setVariable("SDL_AUDIODRIVER", "dummy");
    // SDL would turn SIGINT and SIGTERM into a quit event that a script never reads: a stuck
    // run must stay stoppable, so both keep their default action (also when the caller's shell
    // started the driver with SIGINT ignored).
    setVariable("SDL_NO_SIGNAL_HANDLERS", "1");
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::string resources;
    std::string questions;
    std::filesystem::path settings;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--resources") {
            if (i + 1 == argc) {
                return usageError("--resources expects a directory");
            }
            resources = argv[++i];
        } else if (arg == "--questions") {
            if (i + 1 == argc) {
                return usageError("--questions expects a file");
            }
            questions = argv[++i];
        } else if (arg == "--settings") {
            if (i + 1 == argc || argv[i + 1][0] == '\0') {
                return usageError("--settings expects a directory");
            }
            settings = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option " + arg);
        } else if (!scriptPath.empty()) {
            return usageError("one script only");
        } else {
            scriptPath = arg;
        }
    }
    if (scriptPath.empty()) {
        return usageError("no script given");
    }
    std::ifstream file;
    const bool interactive = scriptPath == "-";
    if (!interactive) {
        file.open(scriptPath);
        if (!file) {
            std::fprintf(stderr, "cannot open script %s\n", scriptPath.c_str());
            return driver::Driver::kFailure;
        }
    }
    // Relative to where the driver was started, not to the resources entered below.
    const std::filesystem::path questionBank =
        questions.empty() ? std::filesystem::path() : std::filesystem::absolute(questions);
    std::error_code error;
    // Named from where the driver was started: the game runs in its resources directory.
    if (!settings.empty()) {
        settings = std::filesystem::absolute(settings, error);
        if (error) {
            std::fprintf(stderr, "cannot resolve the settings folder: %s\n",
                         error.message().c_str());
            return driver::Driver::kFailure;
        }
    }
    if (!resources.empty()) {
        std::filesystem::current_path(resources, error);
        if (error) {
            std::fprintf(stderr, "cannot enter resources %s: %s\n", resources.c_str(),
                         error.message().c_str());
            return driver::Driver::kFailure;
        }
    } else {
        const std::vector<std::filesystem::path> candidates =
            resourceCandidates(ExecutablePath::path(), {GASROOM_SOURCE_RESOURCES});
        if (!enterResourceDirectory(candidates)) {
            std::fprintf(stderr, "cannot find the resources; looked in:\n");
            for (const std::filesystem::path& dir : candidates) {
                std::fprintf(stderr, "  %s\n", dir.string().c_str());
            }
            return driver::Driver::kFailure;
        }
    }

    AppDelegate app(settings);
    if (!questionBank.empty() && !useQuestionBank(app, questionBank, false)) {
        return driver::Driver::kFailure;
    }
    GLView* view = GLView::createHeadless(Size(480, 640));
    if (!view) {
        std::fprintf(stderr, "cannot create the headless view\n");
        return driver::Driver::kFailure;
    }
    Director::getInstance()->setOpenGLView(view);
    driver::Driver runner(view, std::cout);
    runner.setStateProvider(driver::gameStateLine);
    runner.installSinks();
    if (!app.applicationDidFinishLaunching()) {
        std::cout.flush();
        std::fprintf(stderr, "the game did not start\n");
        return driver::Driver::kFailure;
    }
    const int status = runner.run(interactive ? std::cin : file, interactive);
    std::cout.flush();
    return status;
}
