// The game's draw calls, recorded frame by frame as the engine hands them to its renderer, so that
// a plain SDL program can draw exactly the same triangles as a hand-written one would: upright
// pictures copied, solid rectangles filled, everything else one SDL_RenderGeometry a batch; no
// low-resolution layer, every particle drawn.
#pragma once

#include <SDL.h>

#include <set>
#include <vector>

#include "renderer/Renderer.h"

struct RecordedBatch {
    cocos2d::Texture2D* texture;  // null draws solid colour
    cocos2d::BlendFunc blend;
    size_t first;
    size_t count;
};

struct RecordedFrame {
    SDL_Color clear{0, 0, 0, 255};
    std::vector<RecordedBatch> batches;
    std::vector<SDL_Vertex> vertices;  // SDL's pixels: y down
};

class FrameRecorder : public cocos2d::Renderer {
public:
    explicit FrameRecorder(int height) : _height(height) {}
    // Releases the textures it kept.
    ~FrameRecorder() override;

    // Records the running scene's next frame as the director would draw it.
    void recordRunningScene();

    void clear(const cocos2d::Color4B& color) override;
    void drawTriangles(cocos2d::Texture2D* texture, const cocos2d::V2F_C4B_T2F* vertices,
                       size_t count, cocos2d::BlendFunc blend) override;
    void present() override {}

    const std::vector<RecordedFrame>& frames() const { return _frames; }
    // Every texture drawn, retained until the recorder goes.
    const std::set<cocos2d::Texture2D*>& textures() const { return _textures; }

private:
    int _height;
    std::vector<RecordedFrame> _frames;
    std::set<cocos2d::Texture2D*> _textures;
};

// The plain program's textures for the recorded ones, made from their pixels, freed with it.
class PlainTextures {
public:
    // The textures' pixels must be in memory (no renderer holding the only copy).
    PlainTextures(SDL_Renderer* renderer, const std::set<cocos2d::Texture2D*>& textures);
    ~PlainTextures();
    // Draws one recorded frame: clear, then every batch as triangles, then present.
    void draw(SDL_Renderer* renderer, const RecordedFrame& frame) const;

private:
    std::vector<std::pair<cocos2d::Texture2D*, SDL_Texture*>> _textures;
};
