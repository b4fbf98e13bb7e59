// Renderer on SDL_RenderGeometry, shared by the window and the headless backend. A frame's
// draws are collected and sent at present(); a window may skip a frame identical to the last
// one, so an idle screen costs next to nothing. Textures are uploaded on first use and again
// when their version changes. An upright textured rectangle is copied, not rasterised.
// [x] solid and textured triangles  [x] straight alpha, additive, premultiplied (custom blend
// where the SDL renderer supports it, else the nearest built-in)  [ ] scissor, render targets
#pragma once

#include <memory>
#include <set>

#include "renderer/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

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
    void present() override;

    // Skips sending a frame that repeats the previous one (a window keeps showing it).
    void setSkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
    // The next frame is sent even if unchanged (the window was uncovered or restored).
    void invalidate() { _invalid = true; }

    class TextureHandle;
    // A texture's handle leaves the renderer's list when the texture goes.
    void forget(TextureHandle* handle) { _handles.erase(handle); }

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };
    struct Frame;
    SDL_Texture* upload(Texture2D* texture);
    // An upright textured rectangle, copied rather than rasterised.
    void copy(SDL_Texture* texture, const TexturedRect& rect);
    void send(const Frame& frame);

    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    int _height;
    std::set<TextureHandle*> _handles;  // weak: owned by their textures
    std::unique_ptr<Frame> _frame;
    std::unique_ptr<Frame> _lastSent;
    bool _skipUnchanged = false;
    bool _invalid = true;
};

}  // namespace cocos2d
