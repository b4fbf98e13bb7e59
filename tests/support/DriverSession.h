// Runs the real game headless through the driver, as gasroom-driver does, with the trace kept in
// memory: the game's tests put a screen on the director and assert on the trace lines that
// driver commands produce.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "cocos2d.h"
#include "tools/driver/Driver.h"

class DriverSession {
public:
    // Enters the resources directory (the source tree's by default) and makes a headless view;
    // launch() starts the game on it.
    explicit DriverSession(const std::filesystem::path& resources = GASROOM_SOURCE_RESOURCES);
    // Purges the director, closes the audio and returns to the directory the test started in.
    ~DriverSession();

    // The delegate's launch: the title scene is pending, it runs after two frames.
    bool launch();
    // Runs driver commands, one a line; returns the trace lines written since the last run
    // (so also what the game traced in between, such as a new screen's sounds).
    std::string run(const std::string& script);
    // The driver's exit code of the last run().
    int lastStatus() const { return _status; }
    // Replaces the running scene with a new scene holding the layer (in the next frame).
    void show(cocos2d::Layer* layer);

    double clock() const { return _driver->clock(); }

private:
    std::filesystem::path _startDirectory;
    AppDelegate _app;
    std::ostringstream _trace;
    size_t _traceTaken = 0;
    std::unique_ptr<driver::Driver> _driver;
    int _status = 0;
};

// Trace lines are matched exactly, or as a whole-line regular expression after "re:". The
// expected lines must appear in this order; other lines may come between them.
::testing::AssertionResult traceHasInOrder(const std::string& trace,
                                           const std::vector<std::string>& expected);
// A pattern for the trace line "TIME line" at any time.
std::string anyTime(const std::string& line);
// How many trace lines match (same matching rule).
int countTraceLines(const std::string& trace, const std::string& pattern);
// The simulated time at the start of the first line that matches; -1 if none does.
double timeOfTraceLine(const std::string& trace, const std::string& pattern);
// The running scene's first node with the tag that is shown (it and all its parents visible),
// depth first in child order; null when there is none.
cocos2d::Node* shownNode(int tag);
// The middle of the node's outline on the view, as "X Y" for a driver command.
std::string middleOf(const cocos2d::Node* node);
// The same for the shown node with the tag; a test failure, and an empty text, without one.
std::string middleOf(int tag);
// The driver command that clicks the middle of the node, or of the shown node with the tag, with
// the button when one is given ("right", "middle").
std::string clickOn(const cocos2d::Node* node, const std::string& button = "");
std::string clickOn(int tag, const std::string& button = "");
// How many questions the shipped library holds, read from its file in the source tree.
size_t shippedQuestionCount();
// The state line of a game just begun (after "TIME "): full time, key and letter hidden, no
// items, the shipped questions and the narration loaded.
std::string newGameStateLine(bool helpPending);
