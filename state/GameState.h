// The process-wide game variables every screen reads and writes, and the reset for a new game.
// Touched only from the engine's main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/BagItem.h"
#include "state/QuizEntry.h"

namespace cocos2d {
class SpriteFrameCache;
}

namespace GameState {

// Seconds until the gas is released; goes below 0 when the player dies.
extern float timeLeft;
// weak: the engine's singleton, set once at start-up; the source of every picture.
extern cocos2d::SpriteFrameCache* frameCache;
// The 17 narration texts in UTF-8, built once at start-up.
extern std::vector<std::string> storyLines;
// The question library, loaded once at start-up; a reset keeps it.
extern std::vector<std::unique_ptr<QuizEntry>> questions;
// The nine inventory slots; a reset replaces them with empty ones.
extern std::vector<std::unique_ptr<BagItem>> bagItems;
// The key still lies in the room.
extern bool keyHidden;
// The note is still hidden in the bed.
extern bool letterInBed;
// The room has not yet shown its help panel in this game.
extern bool helpPending;
// The opening narration has begun once in this run: every later one offers a skip. A new game
// keeps it; a new run (the application's launch) clears it.
extern bool narrationTold;
// Every file of the game has arrived and its pictures and preloaded sounds are loaded (at launch
// everywhere but in the browser, which brings the rest while the title is up). A new run clears
// it.
extern bool filesTaken;

}  // namespace GameState

// Starts a new game: seeds rand() with the current time in whole seconds, gives 60 s, nine
// empty bag slots and sets the three flags; leaves narration, questions and frameCache alone.
void resetGameState();
