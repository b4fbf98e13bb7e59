// The web page the browser build runs in (web/index.html): what the game tells it, and the text
// typed into its hidden text field, which stands in for the platform's input method (a phone's
// on-screen keyboard, a Chinese input method). Only the browser build has it.
#pragma once

#include <string>

namespace cocos2d {

class GLView;

namespace Page {

// The game is running: the page takes its loading message away.
void gameStarted();
// The game has ended by its own quit: the page says so and offers to play again.
void gameEnded();
// The game could not start.
void gameFailed();

// Shows the text field over the given rectangle (CSS pixels of the canvas, from its top-left)
// and focuses it, or hides it.
void setTextInput(bool on);
void setTextInputRect(int x, int y, int width, int height);
// A text field on the canvas (CSS pixels from its top-left; zero size: none) that a tap opens:
// the page focuses its own field in the tap's handler, as phones show their keyboard only then.
void offerTextInput(int x, int y, int width, int height);
// Hands the view what was typed into the field since the last call: committed text, the field's
// erase and enter presses as those keys, and the input method's composition while it changes.
void deliverTypedText(GLView& view);

}  // namespace Page

}  // namespace cocos2d
