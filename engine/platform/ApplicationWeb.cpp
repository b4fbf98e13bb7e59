// The browser's main loop: the page calls back once per display refresh, and each call returns to
// the browser at once; frames are drawn at the animation interval, input is handled on every call.
// While the scene is still the loop stops asking for display refreshes altogether, until input
// arrives or the next timer is due.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/GLView.h"
#include "platform/Page.h"

namespace cocos2d {

namespace {

// Seconds past the due time of the timer woken for, as on the desktop: the director's clock
// starts a moment after the loop's.
constexpr double kWakeMargin = 0.001;

struct Loop {
    Application* application = nullptr;
    GLView* view = nullptr;  // retained until the game ends
    double nextFrame = 0;    // seconds on the page's clock
    double lastFrame = 0;
    bool asleep = false;  // the page is not asked for display refreshes
    long wakeTimer = 0;   // the page's timeout that ends the sleep, 0 when none
};

// The loop outlives Application::run: the page keeps calling it after main() has returned.
Loop s_loop;

void wake(Loop& loop) {
    if (!loop.asleep) {
        return;
    }
    loop.asleep = false;
    if (loop.wakeTimer != 0) {
        emscripten_clear_timeout(loop.wakeTimer);
        loop.wakeTimer = 0;
    }
    emscripten_resume_main_loop();
}

void wakeOnTimer(void* arg) {
    Loop& loop = *static_cast<Loop*>(arg);
    loop.wakeTimer = 0;
    wake(loop);
}

// Every event SDL takes from the page (input, resizing, focus) ends a sleep.
int wakeOnEvent(void* arg, SDL_Event*) {
    wake(*static_cast<Loop*>(arg));
    return 0;
}

// Stops the display refreshes until input, or until seconds have passed (infinity: input only).
void rest(Loop& loop, double seconds) {
    loop.asleep = true;
    emscripten_pause_main_loop();
    if (!std::isinf(seconds)) {
        loop.wakeTimer = emscripten_set_timeout(wakeOnTimer, seconds * 1000, &loop);
    }
}

void finish(Loop& loop) {
    emscripten_cancel_main_loop();
    SDL_DelEventWatch(wakeOnEvent, &loop);
    if (loop.wakeTimer != 0) {
        emscripten_clear_timeout(loop.wakeTimer);
        loop.wakeTimer = 0;
    }
    if (!loop.view->isEnded()) {
        // Closed by the page: purge the director as its end() would.
        Director::getInstance()->end();
        Director::getInstance()->mainLoop();
    }
    loop.view->release();
    loop.view = nullptr;
    Page::gameEnded();
}

// When the next frame is due on the page's clock: at the cadence, or later while still. Text
// typed into the page's field reaches the game only when it looks, so it never sleeps then.
double nextDue(const Loop& loop) {
    const float still = Director::getInstance()->getStillSeconds();
    if (still <= 0 || loop.view->isIMEKeyboardOpen()) {
        return loop.nextFrame;
    }
    return std::max(loop.nextFrame, loop.lastFrame + still + kWakeMargin);
}

void step(void* arg) {
    Loop& loop = *static_cast<Loop*>(arg);
    loop.view->pollEvents();
    if (loop.view->windowShouldClose()) {
        finish(loop);
        return;
    }
    const double now = emscripten_get_now() / 1000;
    const double due = nextDue(loop);
    if (now < due) {
        if (due > loop.nextFrame) {
            rest(loop, due - now);
        }
        return;
    }
    // A steady cadence; after a stall (a hidden tab) or a still stretch start afresh instead
    // of catching up.
    const double period = loop.application->getAnimationInterval();
    loop.nextFrame += period;
    if (loop.nextFrame < now) {
        loop.nextFrame = now + period;
    }
    loop.lastFrame = now;
    Director::getInstance()->mainLoop();
    if (loop.view->windowShouldClose()) {
        finish(loop);
    }
}

}  // namespace

bool Application::isSleeping() const {
    return s_loop.asleep;
}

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
    const double now = emscripten_get_now() / 1000;
    s_loop = Loop{this, view, now, now};
    SDL_AddEventWatch(wakeOnEvent, &s_loop);
    Page::gameStarted();
    emscripten_set_main_loop_arg(step, &s_loop, 0, 0);
    return 0;
}

}  // namespace cocos2d
