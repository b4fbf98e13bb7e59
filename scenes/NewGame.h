// A new game from the pause menu or the death screen: the narration again, with a fresh state.
#pragma once

// Resets the game state and replaces the running scene with the narration.
void startNewGame();
