// What the engine calls on the game's application delegate: launch, background, foreground.
// Leaves out language/platform queries and openURL.
#pragma once

namespace cocos2d {

class ApplicationProtocol {
public:
    virtual ~ApplicationProtocol() = default;

    // Builds the first scene; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised.
    virtual void applicationDidEnterBackground() = 0;
    // The window was restored.
    virtual void applicationWillEnterForeground() = 0;
    // Seconds per frame, for the main loop's pacing.
    virtual void setAnimationInterval(double interval) = 0;
};

}  // namespace cocos2d
