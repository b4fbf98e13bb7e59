// The one drawing entry of the engine: coloured and textured triangles in view coordinates
// (origin bottom-left, y up, 480 x 640). A platform backend implements it.
// Leaves out the original's render command queue, GL programs, depth and batching.
#pragma once

#include <cstddef>

#include "base/Types.h"

namespace cocos2d {

struct AffineTransform;
class Texture2D;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame filled with the colour.
    virtual void clear(const Color4B& color) = 0;
    // count is a multiple of 3; texture null draws solid colour. Texture coordinates run 0..1
    // with v down the image rows; colours are straight alpha.
    virtual void drawTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                               BlendFunc blend) = 0;
    // Triangles of a soft picture (large smoke puffs) in one straight-alpha blend: a renderer may
    // draw a run of them at a lower resolution and scale the result up, which the eye cannot tell
    // from drawing them sharp. Drawn as drawTriangles unless a renderer does better.
    virtual void drawSoftTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                                   BlendFunc blend) {
        drawTriangles(texture, vertices, count, blend);
    }
    // A texture about to be drawn: a renderer that keeps its own copy may take the pixels now
    // rather than at its first draw, so that a large picture's decoded copy goes at once instead
    // of meeting everything else loaded before the first frame.
    virtual void prepare(Texture2D* /*texture*/) {}
    // A rectangle in a node's own space, filled with one colour (straight alpha) after the
    // node-to-world transform: colour layers, carets.
    void drawSolidRect(const Rect& rect, const AffineTransform& nodeToWorld, const Color4B& color);
    // Shows the frame (window) or keeps it for reading (headless).
    virtual void present() = 0;
};

}  // namespace cocos2d
