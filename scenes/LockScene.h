// The keyhole in the wall behind the window: without the key it only tells the player so; with
// the key a dialog offers to use it, which opens the door into the escape ending.
#pragma once

#include "cocos2d.h"
#include "scenes/BaseScene.h"

class LockScene : public BaseScene {
public:
    static constexpr int kLockBackItemTag = 15;
    static constexpr int kUseKeyItemTag = 16;
    static constexpr int kKeepKeyItemTag = 17;
    static constexpr int kKeyholeTag = 61;
    static constexpr int kKeyDialogTag = 600;

    CREATE_FUNC(LockScene);

    bool init() override;
    // Back to the window (15), into the ending (16), one key dialog closed (17), and the keyhole
    // (61): the no-key message, or with the key found a new key dialog. Other tags do nothing.
    void menuCallback(cocos2d::Ref* sender);

private:
    void showNoKeyMessage();
    // Dialogs stack: each one needs its own cancel, which closes the earliest still open.
    void openKeyDialog();
};
