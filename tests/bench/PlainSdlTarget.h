// The plain SDL program's side of a frame benchmark: a 480 x 640 RGBA32 surface drawn by SDL's
// software renderer, as the headless game's view is, and its frame loop.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>

class PlainSdlTarget {
public:
    // Enters the resources directory, as the game's half does.
    PlainSdlTarget();
    // Frees the engine caches the setup read frames with, then the renderer and the surface:
    // the program's own textures must be gone by then.
    ~PlainSdlTarget();
    PlainSdlTarget(const PlainSdlTarget&) = delete;
    PlainSdlTarget& operator=(const PlainSdlTarget&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }

    // As measureGameFrames runs the game: warmUpFrames frames advanced and not drawn, then one
    // frame per benchmark iteration, advanced, cleared to black, drawn and presented.
    void measureFrames(benchmark::State& state, int warmUpFrames,
                       const std::function<void()>& advance, const std::function<void()>& draw);

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};
