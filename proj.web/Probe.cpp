// What the page can ask the running game: its scene tree and its state, in the words of the
// headless driver's dump and state lines. The browser test reads the game through them, and a
// curious player's console can too; they only read.
#include <emscripten.h>

#include <string>

#include "app/SceneDump.h"
#include "app/StateLine.h"
#include "base/Trace.h"
#include "cocos2d.h"

extern "C" {

// Each answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* gasroom_probe_dump() {
    static std::string text;
    text = driver::dumpTree(*cocos2d::Director::getInstance());
    return text.c_str();
}

// Frames the director has run since the start: their rate is the game's frame rate.
EMSCRIPTEN_KEEPALIVE unsigned gasroom_probe_frames() {
    return cocos2d::Director::getInstance()->getTotalFrames();
}

// 1 while the game sleeps with nothing to draw until input or its next timer (its screen is
// still, and frames stop): a wait for frames is over then.
EMSCRIPTEN_KEEPALIVE int gasroom_probe_asleep() {
    const cocos2d::Application* application = cocos2d::Application::getInstance();
    return application && application->isSleeping() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* gasroom_probe_state() {
    static std::string text;
    text = driver::gameStateLine();
    return text.c_str();
}

// The engine's trace lines (the driver's words: scene switches, sounds played) since the last
// call, a line each; the first call starts the recording.
EMSCRIPTEN_KEEPALIVE const char* gasroom_probe_trace() {
    static std::string recorded;
    static std::string text;
    static bool recording = false;
    if (!recording) {
        recording = true;
        cocos2d::trace::setSink([](const std::string& line) { recorded += line + "\n"; });
    }
    text.swap(recorded);
    recorded.clear();
    return text.c_str();
}
}
