// The browser's main loop: the page calls back once per display refresh, and each call returns to
// the browser at once; frames are drawn at the animation interval, input is handled on every call.
#include <emscripten.h>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/GLView.h"
#include "platform/Page.h"

namespace cocos2d {

namespace {

struct Loop {
    Application* application = nullptr;
    GLView* view = nullptr;  // retained until the game ends
    double nextFrame = 0;    // seconds on the page's clock
};

void finish(Loop& loop) {
    emscripten_cancel_main_loop();
    if (!loop.view->isEnded()) {
        // Closed by the page: purge the director as its end() would.
        Director::getInstance()->end();
        Director::getInstance()->mainLoop();
    }
    loop.view->release();
    loop.view = nullptr;
    Page::gameEnded();
}

void step(void* arg) {
    Loop& loop = *static_cast<Loop*>(arg);
    loop.view->pollEvents();
    if (loop.view->windowShouldClose()) {
        finish(loop);
        return;
    }
    const double now = emscripten_get_now() / 1000;
    if (now < loop.nextFrame) {
        return;
    }
    // A steady cadence; after a stall (a hidden tab) start afresh instead of catching up.
    const double period = loop.application->getAnimationInterval();
    loop.nextFrame += period;
    if (loop.nextFrame < now) {
        loop.nextFrame = now + period;
    }
    Director::getInstance()->mainLoop();
    if (loop.view->windowShouldClose()) {
        finish(loop);
    }
}

}  // namespace

int Application::run() {
    if (!applicationDidFinishLaunching()) {
        Page::gameFailed();
        return 1;
    }
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        log("Application: the delegate set no view");
        Page::gameFailed();
        return 1;
    }
    view->retain();
    // The loop outlives this call: the page keeps calling it after main() has returned.
    static Loop loop;
    loop = Loop{this, view, emscripten_get_now() / 1000};
    Page::gameStarted();
    emscripten_set_main_loop_arg(step, &loop, 0, 0);
    return 0;
}

}  // namespace cocos2d
