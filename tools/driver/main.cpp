// gasroom-driver: the game headless, with a simulated clock, scripted input and a trace.
// Usage: gasroom-driver [--resources DIR] SCRIPT|-
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "app/AppDelegate.h"
#include "cocos2d.h"
#include "platform/ExecutablePath.h"
#include "tools/driver/Driver.h"
#include "tools/driver/StateLine.h"

USING_NS_CC;

namespace {

void setVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

// The resources shipped beside the driver (as in the Windows archive), else the source tree's.
std::string defaultResources() {
    const std::filesystem::path here = ExecutablePath::directory();
    std::error_code error;
    if (!here.empty() && std::filesystem::is_directory(here / "resources", error)) {
        return (here / "resources").string();
    }
    return GASROOM_SOURCE_RESOURCES;
}

}  // namespace

int main(int argc, char** argv) {
    // No display and no sound card, whatever the caller's environment asks for: a real audio
    // driver would write its complaints to standard error and a missing device to the trace.
    setVariable("SDL_VIDEODRIVER", "dummy");
    setVariable("SDL_AUDIODRIVER", "dummy");
    std::string resources = defaultResources();
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            scriptPath.clear();
            break;
        }
    }
    if (scriptPath.empty()) {
        std::fprintf(stderr, "usage: gasroom-driver [--resources DIR] SCRIPT|-\n");
        return driver::Driver::kScriptError;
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
    std::error_code error;
    std::filesystem::current_path(resources, error);
    if (error) {
        std::fprintf(stderr, "cannot enter resources %s: %s\n", resources.c_str(),
                     error.message().c_str());
        return driver::Driver::kFailure;
    }

    AppDelegate app;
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
