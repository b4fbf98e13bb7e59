/*
 * Start-up tests that launch the real application through DriverSession against a resources
 * directory built per test. A missing sprite-sheet file must make run() return 1 with a message
 * naming both the file and the directory, and no scene may run. Missing sounds are logged once
 * each while play goes on silently. Minimising halts frames and the start button's timed wait
 * without any audio call, and restoring resumes them. Each ScratchResources is declared before its
 * session, so the directory outlives the session and is removed only after it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cocos2d.h"
#include "scenes/HelloWorld.h"
#include "tests/support/DriverSession.h"

namespace {

namespace fs = std::filesystem;

// A resources directory holding only the named files: empty ones, and links to the real ones.
class ScratchResources {
public:
    explicit ScratchResources(const std::vector<std::string>& files,
                              const std::vector<std::string>& realFiles = {})
        : _dir(fs::temp_directory_path() / ("gasroom-resources-" + std::to_string(::getpid()))) {
        // Clears whatever a previous instance or crashed run left at that path before rebuilding
        // it.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        for (const std::string& file : files) {
            // Files in `files` exist but are empty, so the launcher finds them but cannot read any
            // content from them.
            std::ofstream(_dir / file) << "";
        }
        for (const std::string& file : realFiles) {
            // A nested name such as "sound/blood.wav" needs its "sound" folder created before the
            // link can be made.
            fs::create_directories((_dir / file).parent_path());
            fs::create_symlink(fs::path(GASROOM_SOURCE_RESOURCES) / file, _dir / file);
        }
    }
    ~ScratchResources() { fs::remove_all(_dir); }
    const fs::path& dir() const { return _dir; }

private:
    fs::path _dir;
};

// name becomes the test's suffix, present lists the empty files to create, and missing is the file
// name the error message must contain.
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
    // The temporary path is resolved through any links, because the message is expected to hold
    // the resolved form of the directory.
    EXPECT_NE(message.find(fs::canonical(resources.dir()).string()), std::string::npos) << message;
    EXPECT_EQ(cocos2d::Director::getInstance()->getRunningScene(), nullptr);
}

// With neither file present, the expected message names PicLib.plist; each single-file case
// expects the other file to be named.
INSTANTIATE_TEST_SUITE_P(
    Startup, MissingSpriteSheet,
    ::testing::Values(MissingSheetCase{"Both", {}, "PicLib.plist"},
                      MissingSheetCase{"FrameList", {"PicLib.picture"}, "PicLib.plist"},
                      MissingSheetCase{"Texture", {"PicLib.plist"}, "PicLib.picture"}),
    [](const auto& test) { return std::string(test.param.name); });

// blood.wav is linked in but startBG.wav is not. Clicking start twice must then play the effect
// twice, log the title music's absence exactly once, and end with a state of 60 seconds left and
// all 17 story lines loaded.
TEST(Startup, MissingSoundsStaySilentAndAreLoggedOnceEach) {
    ScratchResources resources({}, {"PicLib.plist", "PicLib.picture", "QuestionLib.que",
                                    "fonts.conf", "blood.plist", "sound/blood.wav"});
    DriverSession session(resources.dir());
    ASSERT_TRUE(session.launch());
    std::string trace = session.run("frames 2");
    const std::string clickStart = clickOn(HelloWorld::kStartItemTag);
    trace += session.run(clickStart + "\n" + clickStart + "\nstate");

    // Preloaded, then played: still one line for the missing title music.
    EXPECT_EQ(countTraceLines(trace, "re:.* log audio: cannot load sound/startBG\\.wav.*"), 1)
        << trace;
    EXPECT_EQ(countTraceLines(trace, "re:.* log audio: cannot load sound/blood\\.wav.*"), 0);
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime("audio music sound/startBG.wav loop=1"), anyTime("scene run HelloWorld"),
                anyTime("audio effect sound/blood.wav loop=0"),
                anyTime("audio effect sound/blood.wav loop=0"),
                "re:.* state timeLeft=60 .* storyLines=17 .*"}));
}

TEST(Startup, MinimisingStopsTheFramesButNotTheMusic) {
    DriverSession session;
    ASSERT_TRUE(session.launch());
    session.run("frames 2");
    session.run(clickOn(HelloWorld::kStartItemTag));
    cocos2d::Director* director = cocos2d::Director::getInstance();

    // Passing true here marks the window as hidden, and the director must stop its animation loop
    // in response.
    director->getOpenGLView()->handleVisibility(true);
    EXPECT_FALSE(director->isAnimationRunning());
    // The start button's 2 s wait stands still while the window is minimised.
    std::string trace = session.run("wait 3");
    // A 3 s wait longer than the button's 2 s delay produces no audio, log or scene line, so the
    // delay does not advance while hidden.
    EXPECT_EQ(countTraceLines(trace, "re:.* (audio|log|scene) .*"), 0) << trace;

    director->getOpenGLView()->handleVisibility(false);
    EXPECT_TRUE(director->isAnimationRunning());
    // After restoring, the same 3 s covers the remaining delay: StartScene replaces the scene
    // once, and no audio call is traced.
    trace = session.run("wait 3");
    EXPECT_EQ(countTraceLines(trace, "re:.* audio .*"), 0) << trace;
    EXPECT_EQ(countTraceLines(trace, anyTime("scene replace StartScene")), 1);
}

}  // namespace
