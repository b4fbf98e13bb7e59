// Whether the window system will give a window the whole screen when asked. On X11 only a
// window manager does that; a bare server leaves the window as it was while SDL takes it for
// screen-sized, so the picture would be laid out for a screen the window does not cover.
#pragma once

struct SDL_Window;

namespace cocos2d {

// True where the window system grants full screen: under an X11 window manager that announces
// the full-screen state, and on every other window system. False on a bare X server.
bool fullscreenSupported(SDL_Window* window);

}  // namespace cocos2d
