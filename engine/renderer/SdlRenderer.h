// Renderer on SDL_RenderGeometry, shared by the window and the headless backend. A frame's
// draws are collected and sent at present(); a window may skip a frame identical to the last
// one, so an idle screen costs next to nothing; a headless surface keeps the frame and draws it
// only when someone looks. An upright textured rectangle is copied, not rasterised. Its parts:
// the texture store (uploads), the off-screen canvas (letterboxing) and the soft layer (soft
// triangles at a quarter of the resolution). [x] solid and textured triangles  [x] straight
// alpha, additive, premultiplied (custom blend where the SDL renderer supports it, else the
// nearest built-in)  [ ] scissor, render targets
#pragma once

#include <memory>

#include "renderer/OffscreenCanvas.h"
#include "renderer/Renderer.h"
#include "renderer/SoftLayer.h"
#include "renderer/TextureStore.h"

namespace cocos2d {

class TexturedRect;

class SdlRenderer : public Renderer {
public:
    // Takes ownership of the SDL renderer; height flips view y (up) to SDL y (down).
    SdlRenderer(SDL_Renderer* renderer, int height);
    ~SdlRenderer() override;

    void clear(const Color4B& color) override;
    void drawTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                       BlendFunc blend) override;
    void drawSoftTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                           BlendFunc blend) override;
    void prepare(Texture2D* texture) override;
    void present() override;

    // Skips sending a frame that repeats the previous one (a window keeps showing it).
    void setSkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
    // The next frame is sent even if unchanged (the window was uncovered or restored).
    void invalidate() { _invalid = true; }
    // present() keeps the frame, textures uploaded, instead of drawing it: a surface nobody
    // reads between frames needs no rasterising. drawKeptFrame() draws it when it is read.
    void setDrawOnDemand(bool onDemand) { _drawOnDemand = onDemand; }
    // Draws the last presented frame if it was kept back; the target then shows it.
    void drawKeptFrame();
    // Frames are drawn into an off-screen picture of this size, which present() then shows where
    // placeCanvas() says. False (and no change) when the renderer cannot draw off-screen.
    // The picture is only held while it is needed: not while frames go straight to the window.
    bool useCanvas(int width, int height);
    // Where the canvas goes in the output, in pixels from the top-left, over black bars; sharp
    // takes the nearest pixel when scaling (whole-number scales), else pixels are blended. When
    // the place is the whole output at the canvas's own size, frames skip the canvas.
    void placeCanvas(int x, int y, int width, int height, bool sharp);
    SDL_Renderer* sdlRenderer() const { return _renderer.get(); }

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };
    struct Batch;
    struct Frame;
    void addBatch(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count, BlendFunc blend,
                  bool soft);
    // Uploads the frame's textures and notes their SDL textures in its batches.
    void resolve(Frame& frame);
    // An upright textured rectangle, copied rather than rasterised.
    void copy(SDL_Texture* texture, const TexturedRect& rect);
    void send(const Frame& frame);
    // One batch with its blend, its vertices given (they may be scaled).
    void draw(const Batch& batch, const SDL_Vertex* vertices);
    // The soft batches [first, last) of the frame through the low-resolution layer.
    void drawSoft(const Frame& frame, size_t first, size_t last);
    // Gives up the kept frame and the SDL textures only it still needed.
    void dropKeptFrame();

    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    // Declared after the renderer, so that they and their textures go first.
    OffscreenCanvas _canvas;
    SoftLayer _softLayer;
    TextureStore _textures;
    int _height;
    std::unique_ptr<Frame> _frame;
    // The previous frame: what the window shows, or the frame kept for drawing on demand.
    std::unique_ptr<Frame> _last;
    bool _skipUnchanged = false;
    bool _invalid = true;
    bool _drawOnDemand = false;
    bool _kept = false;
};

}  // namespace cocos2d
