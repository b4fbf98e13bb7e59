// The locked room, hub of the game: the room picture with the television, bed and window hot
// spots, the key while it lies there, and the help, pause menu and inventory items. The first
// room of a game opens the help panel, which pauses everything until its continue item.
#pragma once

#include "scenes/BaseScene.h"

class MainScene : public BaseScene {
public:
    static constexpr int kTelevisionTag = 1;
    static constexpr int kBedTag = 2;
    static constexpr int kWindowTag = 3;
    static constexpr int kHelpItemTag = 4;
    static constexpr int kContinueItemTag = 5;
    static constexpr int kRoomKeyTag = 6;
    static constexpr int kPauseMenuItemTag = 301;
    static constexpr int kInventoryItemTag = 302;
    static constexpr int kHelpPanelTag = 1001;

    CREATE_FUNC(MainScene);

    bool init() override;
    // Every item of the room, dispatched on the sender's tag; other tags do nothing.
    void menuCallback(cocos2d::Ref* sender);
    // Pauses the music and the director and lays the rules over the room; each call adds one
    // more panel, and each continue item takes one away.
    void showHelp();

private:
    void pickUpKey(cocos2d::Node* key);
};
