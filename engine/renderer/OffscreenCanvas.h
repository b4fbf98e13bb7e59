// The picture a window's frame is drawn into off-screen at the view's size, then shown scaled
// into its letterboxed place over black bars. Engine-internal, no counterpart in the original
// API (its GL view letterboxes through the viewport).
#pragma once

#include "renderer/SdlTexturePtr.h"

namespace cocos2d {

class OffscreenCanvas {
public:
    // The renderer is weak: it outlives the canvas.
    explicit OffscreenCanvas(SDL_Renderer* renderer);

    // Frames go through a picture of this size from now on. False (and no change) when the
    // renderer cannot draw off-screen. The picture is only held while it is needed.
    bool use(int width, int height);
    // Where the picture goes in the output, in pixels from the top-left; sharp takes the nearest
    // pixel when scaling. At its own size over the whole output, frames skip the picture.
    void place(int x, int y, int width, int height, bool sharp);
    // Makes the picture the render target (made again if it was let go); false when the frame
    // goes straight to the output.
    bool begin();
    // After begin() returned true: the picture in its place over black bars on the output.
    void end();

private:
    SdlTexturePtr make() const;

    SDL_Renderer* _renderer;  // weak
    SdlTexturePtr _picture;
    int _pictureWidth = 0;  // 0 when frames never go through a picture
    int _pictureHeight = 0;
    SDL_Rect _place{0, 0, 0, 0};
    bool _sharp = true;
    // The picture is placed at its own size over the whole output: frames go straight there.
    bool _direct = false;
};

}  // namespace cocos2d
