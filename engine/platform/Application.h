// The desktop application: one instance, registered by its constructor, whose run() launches
// the delegate and paces the main loop, sleeping between frames. Leaves out getCurrentLanguage,
// getTargetPlatform, openURL and resource root helpers.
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
    // 1 when launching fails or no view was set.
    int run();
    void setAnimationInterval(double interval) override;
    double getAnimationInterval() const { return _animationInterval; }

private:
    double _animationInterval = 1.0 / 60;
};

}  // namespace cocos2d
