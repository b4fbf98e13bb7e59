// The escape ending: the stone slab grinds aside, the view zooms into the opening while five
// closing texts come and go, and a replay item leads back to the title with a new game. The clock
// is off here: once the door is open the player cannot die.
#pragma once

#include <cstdint>

#include "cocos2d.h"
#include "scenes/Screen.h"

class GameWin : public Screen {
public:
    static constexpr int kReplayItemTag = 15;

    CREATE_FUNC(GameWin);

    // Starts the slide, the zoom, the narration timer and the slab's sound and stops the room
    // music. A director left paused by the room's help panel is resumed, so that the ending plays
    // to its end.
    bool init() override;
    // One call of the narration timer: the next closing text with its fade, and the ending music
    // and outdoor loop with the first two; after the fifth text the replay item, with the
    // process-wide text item size set to 60 from then on.
    void showNextLine();
    // Replay (tag 15): a new game, the title music, every effect stopped, the title screen.
    void menuCallback(cocos2d::Ref* sender);

private:
    // The narration text shown next; past the last one the replay item comes instead.
    int32_t lineIndex = 0;
};
