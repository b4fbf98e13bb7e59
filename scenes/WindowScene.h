// The wall behind the window: four barred openings and a blocked-up door that only tell the
// player so, and the way to the keyhole. A text item returns to the room.
#pragma once

#include "cocos2d.h"
#include "scenes/BaseScene.h"

class WindowScene : public BaseScene {
public:
    static constexpr int kWindowBackItemTag = 15;
    // The four barred openings are 61 to 64.
    static constexpr int kFirstBarsTag = 61;
    static constexpr int kLastBarsTag = 64;
    static constexpr int kBlockedDoorTag = 65;
    static constexpr int kWayToKeyholeTag = 66;

    CREATE_FUNC(WindowScene);

    bool init() override;
    // Back to a new room (15), a message for the bars (61 to 64) and the door (65), the keyhole
    // (66, key or no key). Other tags do nothing.
    void menuCallback(cocos2d::Ref* sender);

private:
    // At the centre at full opacity, fading after 0.4 s, gone 1.4 s after; repeats stack.
    void showMessage(const char* text);
};
