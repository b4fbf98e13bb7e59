// The opening narration before every game: twelve pages of text under a picture of the room
// (the player wakes, the television lights up, a masked man on it speaks his seven voiced
// lines), turned by a next button; the press after the last page enters the room. No clock
// runs here.
#pragma once

#include <cstdint>

#include "cocos2d.h"
#include "scenes/Screen.h"

class StoryScene : public Screen {
public:
    static constexpr int kStoryPictureTag = 1;
    static constexpr int kStoryTextTag = 2;

    CREATE_FUNC(StoryScene);

    // Page 0: the dark room and the first text; no sound.
    bool init() override;
    // The next button: the next page's text and its picture or sound; past the last page the
    // room, once: later presses do nothing.
    void onNext();

private:
    // The page shown, 0 to 11, and the index of its text; 12 once the room is on its way.
    int32_t page = 0;
};
