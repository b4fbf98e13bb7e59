// Where a view's fixed-size picture goes in a window of any size: as large as fits, centred,
// with bars on the rest; and the way back from a window point to the view. The window's event
// units may differ from its pixels (high-density displays): both sizes are given.
#pragma once

#include "base/Types.h"

namespace cocos2d {

class Letterbox {
public:
    // The picture's size in view pixels.
    Letterbox(int viewWidth, int viewHeight);

    // The window's drawable size in pixels and its size in event units.
    void resize(int outputWidth, int outputHeight, int windowWidth, int windowHeight);

    // The picture's place in the drawable, in pixels from the top-left.
    int targetX() const { return _targetX; }
    int targetY() const { return _targetY; }
    int targetWidth() const { return _targetWidth; }
    int targetHeight() const { return _targetHeight; }
    // Output pixels per view pixel.
    float scale() const { return _scale; }
    // A whole-number scale: each view pixel becomes a square of output pixels, drawn sharp.
    bool wholeScale() const;

    // A window point (event units, from the top-left) in view pixels from the top-left. Points
    // on the bars land outside the view.
    Vec2 toView(float x, float y) const;
    // A view point (pixels from the top-left) in window event units.
    Vec2 toWindow(float x, float y) const;

private:
    int _viewWidth;
    int _viewHeight;
    int _targetX = 0;
    int _targetY = 0;
    int _targetWidth;
    int _targetHeight;
    float _scale = 1;
    // Event units per output pixel.
    float _unitsPerPixelX = 1;
    float _unitsPerPixelY = 1;
};

}  // namespace cocos2d
