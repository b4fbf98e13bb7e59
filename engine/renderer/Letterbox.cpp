/*
 * Fits a fixed-size view into a window's drawable output at the largest uniform scale, centred
 * with bars on the spare side, and maps points between window units and view points. resize sets
 * every value that toView and toWindow read; before it runs, the target is the view's own size.
 */
#include "renderer/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

Letterbox::Letterbox(int viewWidth, int viewHeight)
    : _viewWidth(std::max(1, viewWidth)),
      _viewHeight(std::max(1, viewHeight)),
      _targetWidth(_viewWidth),
      _targetHeight(_viewHeight) {}

void Letterbox::resize(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
    // A zero or negative size, as from a minimised window, keeps the previous placement.
    if (outputWidth <= 0 || outputHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    // For example, a 480x320 view in 1280x720 output: min(2.667, 2.25) = 2.25, target 1080x720,
    // targetX 100, targetY 0.
    _scale = std::min(static_cast<float>(outputWidth) / static_cast<float>(_viewWidth),
                      static_cast<float>(outputHeight) / static_cast<float>(_viewHeight));
    _targetWidth = std::max(1, static_cast<int>(std::lround(_viewWidth * _scale)));
    _targetHeight = std::max(1, static_cast<int>(std::lround(_viewHeight * _scale)));
    _targetX = (outputWidth - _targetWidth) / 2;
    _targetY = (outputHeight - _targetHeight) / 2;
    // Window units per output pixel: a 640x360 window drawn at 1280x720 gives 0.5.
    _unitsPerPixelX = static_cast<float>(windowWidth) / static_cast<float>(outputWidth);
    _unitsPerPixelY = static_cast<float>(windowHeight) / static_cast<float>(outputHeight);
}

bool Letterbox::wholeScale() const {
    // True only when both sides share one whole multiple, such as 960x640 for 480x320.
    return _targetWidth % _viewWidth == 0 && _targetHeight % _viewHeight == 0 &&
           _targetWidth / _viewWidth == _targetHeight / _viewHeight;
}

// Both ways go by the picture as drawn (its rounded size), not by the exact ratio.
Vec2 Letterbox::toView(float x, float y) const {
    const float scaleX = static_cast<float>(_targetWidth) / static_cast<float>(_viewWidth);
    const float scaleY = static_cast<float>(_targetHeight) / static_cast<float>(_viewHeight);
    // Traced with the figures above: window x 320 / 0.5 = 640, minus 100 = 540, / 2.25 = 240, the
    // middle of the view.
    return Vec2((x / _unitsPerPixelX - static_cast<float>(_targetX)) / scaleX,
                (y / _unitsPerPixelY - static_cast<float>(_targetY)) / scaleY);
}

Vec2 Letterbox::toWindow(float x, float y) const {
    const float scaleX = static_cast<float>(_targetWidth) / static_cast<float>(_viewWidth);
    const float scaleY = static_cast<float>(_targetHeight) / static_cast<float>(_viewHeight);
    // The reverse of toView, so view point 240 maps back to window x 320.
    return Vec2((x * scaleX + static_cast<float>(_targetX)) * _unitsPerPixelX,
                (y * scaleY + static_cast<float>(_targetY)) * _unitsPerPixelY);
}

}  // namespace cocos2d
