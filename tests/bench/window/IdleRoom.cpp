// The game in its own window and run loop, in the room as the player finds it once the help
// panel is closed, its countdown ticking, left alone until the window closes (or SIGTERM, which
// SDL turns into a close). scripts/bench.sh reads its CPU from outside, next to
// `startup_plain --room`.
#include <unistd.h>

#include "app/AppDelegate.h"
#include "cocos2d.h"
#include "scenes/MainScene.h"
#include "scenes/SceneWith.h"
#include "state/GameState.h"

namespace {

// More time on the clock than any measurement lasts: the gas never comes.
constexpr float kTimeLeft = 1000;

class RoomGame : public AppDelegate {
public:
    bool applicationDidFinishLaunching() override {
        if (!AppDelegate::applicationDidFinishLaunching()) {
            return false;
        }
        GameState::helpPending = false;
        GameState::timeLeft = kTimeLeft;
        cocos2d::Director::getInstance()->replaceScene(sceneWith(MainScene::create()));
        return true;
    }
};

}  // namespace

int main() {
    if (chdir(GASROOM_SOURCE_RESOURCES) != 0) {
        return 1;
    }
    RoomGame app;
    return app.run();
}
