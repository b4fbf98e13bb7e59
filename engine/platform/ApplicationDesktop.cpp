// The desktop main loop: frames at the animation interval, sleeping between them; while the
// scene is still, no frames at all until input or the next timer.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/GLView.h"

namespace cocos2d {

namespace {

using Clock = std::chrono::steady_clock;

// Past the due time of the timer woken for: the director takes its own clock a moment after
// the loop's, and a frame that came a hair early would find the timer not yet due.
constexpr std::chrono::milliseconds kWakeMargin(1);

bool s_sleeping = false;

// Until when the frames after the one that started at lastFrame would change nothing.
Clock::time_point stillUntil(Clock::time_point lastFrame) {
    const float still = Director::getInstance()->getStillSeconds();
    if (std::isinf(still)) {
        return Clock::time_point::max();
    }
    if (still <= 0) {
        return lastFrame;
    }
    return lastFrame +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(still)) +
           kWakeMargin;
}

}  // namespace

bool Application::isSleeping() const {
    return s_sleeping;
}

int Application::run() {
    if (!applicationDidFinishLaunching()) {
        return 1;
    }
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        log("Application: the delegate set no view");
        return 1;
    }
    view->retain();
    const auto period = [this] { return std::chrono::duration<double>(_animationInterval); };
    Clock::time_point nextFrame = Clock::now();
    Clock::time_point lastFrame = nextFrame;
    while (!view->windowShouldClose()) {
        const Clock::time_point now = Clock::now();
        const Clock::time_point due = std::max(nextFrame, stillUntil(lastFrame));
        if (now >= due) {
            // Keep a steady cadence; after a stall or a still stretch start afresh instead of
            // catching up.
            nextFrame += std::chrono::duration_cast<Clock::duration>(period());
            if (nextFrame < now) {
                nextFrame = now + std::chrono::duration_cast<Clock::duration>(period());
            }
            lastFrame = now;
            Director::getInstance()->mainLoop();
            view->pollEvents();
        } else {
            // Sleeps, but handles input the moment it arrives; input makes the scene unstill.
            s_sleeping = due > nextFrame;
            view->waitEvents(std::chrono::duration<double>(due - now).count());
            s_sleeping = false;
        }
    }
    if (!view->isEnded()) {
        // Closed by the window: purge the director as its end() would.
        Director::getInstance()->end();
        Director::getInstance()->mainLoop();
    }
    view->release();
    return 0;
}

}  // namespace cocos2d
