// The application: one instance, registered by its constructor, whose run() launches the delegate
// and paces the main loop: on the desktop sleeping between frames, in the browser handing the loop
// to the page; while the scene is still, no frames until input or the next timer.
// Leaves out getCurrentLanguage, getTargetPlatform, openURL and resource root helpers.
#pragma once

#include "platform/ApplicationProtocol.h"

namespace cocos2d {

class Application : public ApplicationProtocol {
public:
    Application();
    ~Application() override;

    // Null before an Application is constructed.
    static Application* getInstance();

    // Launches, then runs frames until the window closes or the director ends. Returns 0 then,
    // 1 when launching fails or no view was set. In the browser it returns 0 once the page runs
    // the frames, so the application must outlive the call.
    int run();
    void setAnimationInterval(double interval) override;
    double getAnimationInterval() const { return _animationInterval; }
    // The loop sleeps with nothing to draw until input or the next timer (the scene is still).
    bool isSleeping() const;

private:
    double _animationInterval = 1.0 / 60;
};

}  // namespace cocos2d
