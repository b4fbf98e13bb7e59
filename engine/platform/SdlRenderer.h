// Renderer on SDL_RenderGeometry, shared by the window and the headless backend. A frame's
// draws are collected and sent at present(); a window may skip a frame identical to the last
// one, so an idle screen costs next to nothing; a headless surface keeps the frame and draws it
// only when someone looks. Textures are uploaded at present(), on first use and again when their
// version changes; where the SDL renderer can read its textures back, the uploaded copy is then
// the only one. An upright textured rectangle is copied, not rasterised. A window of any size
// gets the view's picture drawn off-screen at its own size and then scaled into place, unless it
// shows it at exactly its size: then frames go straight to the window. Soft triangles are drawn
// into a layer of a quarter of the resolution each way, over the part of the picture they cover,
// and blended in scaled up. [x] solid and textured triangles  [x] straight alpha, additive,
// premultiplied (custom blend where the SDL renderer supports it, else the nearest built-in)  [ ]
// scissor, render targets
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "renderer/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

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

    class TextureHandle;
    // A texture's handle leaves the renderer's list when the texture goes; its SDL texture
    // stays until the kept frame no longer needs it.
    void forget(TextureHandle* handle);

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    // The one owner of an SDL texture: nothing else destroys one.
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
    struct Batch;
    struct Frame;
    void addBatch(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count, BlendFunc blend,
                  bool soft);
    TextureHandle* upload(Texture2D* texture);
    // Reads the handle's texture back into the Texture2D it came from.
    void handOver(TextureHandle& handle);
    // Uploads the frame's textures and notes their SDL textures in its batches.
    void resolve(Frame& frame);
    // An upright textured rectangle, copied rather than rasterised.
    void copy(SDL_Texture* texture, const TexturedRect& rect);
    void send(const Frame& frame);
    // One batch with its blend, its vertices given (they may be scaled).
    void draw(const Batch& batch, const SDL_Vertex* vertices);
    // The soft batches [first, last) of the frame through the low-resolution layer.
    void drawSoft(const Frame& frame, size_t first, size_t last);
    TexturePtr makeCanvas() const;
    // The canvas the frame goes through, made if it is missing; false when frames go straight
    // to the output.
    bool prepareCanvas();
    // Makes the layer for a target of this size; false if the renderer cannot.
    bool prepareSoftLayer(int width, int height);
    // Gives up the kept frame and the SDL textures only it still needed.
    void dropKeptFrame();

    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    // Declared after the renderer, so that it goes first.
    TexturePtr _canvas;
    int _pictureWidth = 0;  // the canvas's size; 0 when frames never go through one
    int _pictureHeight = 0;
    int _canvasX = 0;
    int _canvasY = 0;
    int _canvasWidth = 0;
    int _canvasHeight = 0;
    bool _canvasSharp = true;
    // The canvas is placed at its own size over the whole output: frames go straight there.
    bool _direct = false;
    // Soft triangles are drawn here, scaled down, before they are blended into the picture.
    TexturePtr _softLayer;
    // Where the renderer has no premultiplied blend (the software one), the layer's pixels are
    // brought back to straight alpha in this texture and blended from it.
    TexturePtr _softStraight;
    bool _softPremultiplied = false;
    std::vector<SDL_Vertex> _softVertices;   // reused each frame
    std::vector<std::uint32_t> _softPixels;  // reused each frame
    int _height;
    std::set<TextureHandle*> _handles;  // weak: owned by their textures
    std::unique_ptr<Frame> _frame;
    // The previous frame: what the window shows, or the frame kept for drawing on demand.
    std::unique_ptr<Frame> _last;
    // SDL textures of textures already gone that the kept frame still draws.
    std::vector<TexturePtr> _orphans;
    bool _skipUnchanged = false;
    bool _invalid = true;
    bool _drawOnDemand = false;
    bool _kept = false;
    // Uploaded textures can be read back, so their Texture2D needs no copy of its own.
    bool _keepsOnlyCopy;
};

}  // namespace cocos2d
