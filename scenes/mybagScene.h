// The inventory, pushed over the room: the nine bag slots in a 3 x 3 grid under a dimming veil.
// A click on the note or the key opens a full-screen view of it; the clock keeps running.
#pragma once

#include "scenes/BaseScene.h"

// Lower-case like the game has always called it.
class mybagScene : public BaseScene {
public:
    static constexpr int kBagBackItemTag = 15;
    static constexpr int kItemGridTag = 100;
    static constexpr int kItemViewBackTag = 599;
    static constexpr int kItemViewTag = 600;

    CREATE_FUNC(mybagScene);

    bool init() override;
    // The back items (15 pops, 599 closes the earliest open view) and the slots (501 the note,
    // 502 the key); empty slots and other tags do nothing.
    void menuCallback(cocos2d::Ref* sender);

private:
    // A black full-screen view with its own back item; the caller puts the item into it.
    cocos2d::LayerColor* openItemView();
    void openNoteView();
    void openKeyView();
};
