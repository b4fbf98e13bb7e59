// The narration: twelve texts before the room and five after the escape.
#pragma once

// Appends the 17 narration texts, as UTF-8, to GameState::storyLines. Called once at start-up;
// a second call would append them again.
void initStoryLines();
