// The pause menu, pushed over the room: a volume slider each for the effects and the music, and
// back to the same room, a new game from the narration, or quit. It has no clock: the covered
// room stands still while it shows.
#pragma once

#include "cocos2d.h"
#include "extensions/cocos-ext.h"
#include "scenes/Screen.h"

class MenuScene : public Screen {
public:
    static constexpr int kPauseBackItemTag = 1;
    static constexpr int kPauseRestartItemTag = 2;
    static constexpr int kPauseQuitItemTag = 3;
    static constexpr int kEffectsSliderTag = 20;
    static constexpr int kMusicSliderTag = 21;

    CREATE_FUNC(MenuScene);

    // Both sliders start full and send nothing to the audio engine while they are built.
    bool init() override;
    // Back (pops to the room), new game (tag 2) or quit (tag 3); other tags do nothing.
    void menuCallback(cocos2d::Ref* sender);
    // Either slider moved: its own volume follows the thumb, from 0 (silent) to 1 (full).
    void sliderValueChanged(cocos2d::Ref* sender, cocos2d::extension::Control::EventType event);
};
