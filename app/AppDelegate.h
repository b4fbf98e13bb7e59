// The application delegate: the engine calls it when the program has launched, and when the
// window is minimised or restored.
#pragma once

#include "cocos2d.h"

class AppDelegate : public cocos2d::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // Opens the window (unless a view exists already, as in the headless driver), sets the frame
    // rate and shows the first scene.
    bool applicationDidFinishLaunching() override;
    // Stops the animation while minimised; sound is left alone.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
