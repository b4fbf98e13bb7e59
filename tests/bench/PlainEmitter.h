// A particle emitter as a hand-written SDL program would simulate and draw it, from an emitter's
// settings read once: gravity, radial and tangential pull, linear colour, size and turn. The
// plain programs of the benchmarks draw their smoke with it.
#pragma once

#include <SDL.h>

#include <vector>

#include "2d/ParticleConfig.h"

struct PlainParticle {
    float x, y, vx, vy, radial, tangential, life, size, r, g, b, a, dr, dg, db, da, dsize;
    float rotation, drotation;
};

struct PlainEmitter {
    cocos2d::ParticleConfig config;
    float x = 0, y = 0, counter = 0;
    unsigned int seed = 1;
    std::vector<PlainParticle> particles;

    void update(float dt);
    // Quads in a 640-pixel-high view; `vertices` is scratch space kept between frames.
    void draw(SDL_Renderer* renderer, SDL_Texture* texture,
              std::vector<SDL_Vertex>& vertices) const;

private:
    float random();
};
