/*
 * Checks that launching the game against a resources directory lacking one or both sprite-sheet
 * files fails. The run returns 1, stderr names the missing file and the directory's canonical
 * path, and no scene is left running. Each case builds a scratch directory holding only the
 * present files, then opens a DriverSession on it before running the application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "DriverSession.h"
#include "cocos2d.h"

namespace {

namespace fs = std::filesystem;

// A resources directory holding only the named files (empty: only their presence is checked).
class ScratchResources {
public:
    explicit ScratchResources(const std::vector<std::string>& files)
        : _dir(fs::temp_directory_path() / ("gasroom-resources-" + std::to_string(::getpid()))) {
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        for (const std::string& file : files) {
            std::ofstream(_dir / file) << "";
        }
    }
    ~ScratchResources() { fs::remove_all(_dir); }
    const fs::path& dir() const { return _dir; }

private:
    fs::path _dir;
};

struct MissingSheetCase {
    const char* name;
    std::vector<std::string> present;
    const char* missing;
};

class MissingSpriteSheet : public ::testing::TestWithParam<MissingSheetCase> {};

TEST_P(MissingSpriteSheet, LaunchFailsNamingTheFileAndTheDirectory) {
    ScratchResources resources(GetParam().present);
    DriverSession session(resources.dir());

    ::testing::internal::CaptureStderr();
    const int status = cocos2d::Application::getInstance()->run();
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_NE(message.find(GetParam().missing), std::string::npos) << message;
    // The expected directory is its canonical form, with links and relative parts resolved.
    EXPECT_NE(message.find(fs::canonical(resources.dir()).string()), std::string::npos) << message;
    EXPECT_EQ(cocos2d::Director::getInstance()->getRunningScene(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, MissingSpriteSheet,
    ::testing::Values(MissingSheetCase{"Both", {}, "PicLib.plist"},
                      MissingSheetCase{"FrameList", {"PicLib.picture"}, "PicLib.plist"},
                      MissingSheetCase{"Texture", {"PicLib.plist"}, "PicLib.picture"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
