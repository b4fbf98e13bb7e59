// The desktop main loop: frames at the animation interval, sleeping between them.
#include <chrono>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/GLView.h"

namespace cocos2d {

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
    using Clock = std::chrono::steady_clock;
    const auto period = [this] { return std::chrono::duration<double>(_animationInterval); };
    Clock::time_point nextFrame = Clock::now();
    while (!view->windowShouldClose()) {
        const Clock::time_point now = Clock::now();
        if (now >= nextFrame) {
            // Keep a steady cadence; after a stall start afresh instead of catching up.
            nextFrame += std::chrono::duration_cast<Clock::duration>(period());
            if (nextFrame < now) {
                nextFrame = now + std::chrono::duration_cast<Clock::duration>(period());
            }
            Director::getInstance()->mainLoop();
            view->pollEvents();
        } else {
            // Sleeps, but handles input the moment it arrives.
            view->waitEvents(std::chrono::duration<double>(nextFrame - now).count());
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
