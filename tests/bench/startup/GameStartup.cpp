// The game's own start-up, as its entry point runs it, up to the first drawn title frame; then the
// exit the game takes when its window closes. Measured next to PlainStartup.
#include <unistd.h>

#include "LaunchClock.h"
#include "app/AppDelegate.h"

int main() {
    if (chdir(GASROOM_SOURCE_RESOURCES) != 0) {
        return 1;
    }
    AppDelegate app;
    if (!app.applicationDidFinishLaunching()) {
        return 1;
    }
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // The first loop after the title is set up has no elapsed time and draws nothing.
    for (int loop = 0; loop < 10 && director->getTotalFrames() == 0; ++loop) {
        director->mainLoop(1.0f / 45);
    }
    const bool drawn = director->getTotalFrames() > 0;
    reportFirstFrame();
    director->end();
    director->mainLoop();
    return drawn ? 0 : 1;
}
