// The opening narration before every game: twelve pages of text under a picture of the room
// (the player wakes, the television lights up, a masked man on it speaks his seven voiced
// lines), turned by a next button; the press after the last page enters the room. Every
// narration after the first of a run also offers a skip straight into the room, by its item or
// the Escape key. No clock runs here.
#pragma once

#include <cstdint>

#include "cocos2d.h"
#include "scenes/Screen.h"

class StoryScene : public Screen {
public:
    static constexpr int kStoryPictureTag = 1;
    static constexpr int kStoryTextTag = 2;
    static constexpr int kSkipItemTag = 3;

    CREATE_FUNC(StoryScene);

    // Page 0: the dark room and the first text; no sound. The skip item and key come with every
    // narration but the run's first.
    bool init() override;
    // The next button: the next page's text and its picture or sound; past the last page the
    // room, once: later presses do nothing.
    void onNext();
    // The skip item or the Escape key: the room at once, as past the last page; once only.
    void onSkip();

private:
    void addSkip(const cocos2d::Size& visible);
    // Stops the page's sound and enters the room.
    void enterRoom();

    // The page shown, 0 to 11, and the index of its text; 12 once the room is on its way.
    int32_t page = 0;
};
