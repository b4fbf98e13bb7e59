// The question a screen puts over itself for 确定 or 取消: the bed's rest and the keyhole's key.
#pragma once

#include "cocos2d.h"

struct OkCancelItems {
    int okTag;
    int cancelTag;
    // Where the two items stand in the view.
    cocos2d::Vec2 okAt;
    cocos2d::Vec2 cancelAt;
};

// The dimmed layer over the whole screen, tagged so the screen can close it.
cocos2d::LayerColor* createOkCancelDialog(int dialogTag);
// The two items in one menu at the view's origin; each press goes to onPress, which the screen
// has put behind its press guard.
cocos2d::Menu* createOkCancelMenu(const cocos2d::ccMenuCallback& onPress,
                                  const OkCancelItems& items);
