// The pause menu, pushed over the room: a volume slider each for the effects and the music, the
// clock's speed, and back to the same room, a new game from the narration, or quit. It has no
// clock: the covered room stands still while it shows. What is set here is kept between runs.
#pragma once

#include "cocos2d.h"
#include "extensions/cocos-ext.h"
#include "scenes/Screen.h"

class MenuScene : public Screen {
public:
    static constexpr int kPauseBackItemTag = 1;
    static constexpr int kPauseRestartItemTag = 2;
    static constexpr int kPauseQuitItemTag = 3;
    static constexpr int kClockNormalItemTag = 4;
    static constexpr int kClockHalfItemTag = 5;
    static constexpr int kClockStoppedItemTag = 6;
    static constexpr int kEffectsSliderTag = 20;
    static constexpr int kMusicSliderTag = 21;
    static constexpr int kClockRowTag = 22;

    CREATE_FUNC(MenuScene);

    // Both sliders start at the volumes in effect and send nothing to the audio engine while they
    // are built; the clock's choice in effect stands out from the other two.
    bool init() override;
    // Leaving the menu, whichever way, writes what was set in it to the settings file.
    void onExit() override;
    // Back (pops to the room), new game (tag 2), quit (tag 3), or one of the clock's speeds
    // (tags 4 to 6: normal, half, stopped); other tags do nothing.
    void menuCallback(cocos2d::Ref* sender);
    // Either slider moved: its own volume follows the thumb, from 0 (silent) to 1 (full).
    void sliderValueChanged(cocos2d::Ref* sender, cocos2d::extension::Control::EventType event);

private:
    // The row of the clock's three speeds under its caption.
    void addClockChoices(const cocos2d::ccMenuCallback& callback);
    // Marks the speed in effect in the row.
    void showClockSpeed();
};
