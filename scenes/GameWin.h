// The escape ending: the stone slab grinds aside, the view zooms into the opening while five
// closing texts come and go, and a replay item leads back to the title with a new game, with the
// time this escape left and the best escape so far under it. The clock is off here: once the door
// is open the player cannot die.
#pragma once

#include <cstdint>

#include "cocos2d.h"
#include "scenes/Screen.h"
#include "state/EscapeRecord.h"

class GameWin : public Screen {
public:
    static constexpr int kReplayItemTag = 15;
    // The record under the replay item: a holder of two lines.
    static constexpr int kRecordTag = 16;
    static constexpr int kThisEscapeTag = 17;
    static constexpr int kBestTag = 18;

    CREATE_FUNC(GameWin);

    // Counts the escape (its time left, the best so far), starts the slide, the zoom, the
    // narration timer and the slab's sound and stops the room music. A director left paused by
    // the room's help panel is resumed, so that the ending plays to its end.
    bool init() override;
    // One call of the narration timer: the next closing text with its fade, and the ending music
    // and outdoor loop with the first two; after the fifth text the replay item, with the
    // process-wide text item size set to 60 from then on, and the escape's record under it.
    void showNextLine();
    // Replay (tag 15): a new game, the title music, every effect stopped, the title screen.
    void menuCallback(cocos2d::Ref* sender);

private:
    // The time this escape left and the best so far, one line each under the replay item.
    void showRecord();

    // The narration text shown next; past the last one the replay item comes instead.
    int32_t lineIndex = 0;
    EscapeRecord record;
};
