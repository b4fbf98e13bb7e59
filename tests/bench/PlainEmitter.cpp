/*
 * Simulates and draws particles from a ParticleConfig without the engine. update emits particles
 * at the configured rate up to maxParticles, then ages, accelerates and fades each one. draw turns
 * the live particles into textured quads in one SDL_RenderGeometry call. All randomness comes from
 * the emitter's own seed, so equal seeds and settings give equal particles.
 */
#include "PlainEmitter.h"

#include <algorithm>
#include <cmath>

using cocos2d::ParticleConfig;

namespace {

Uint8 toByte(float v) {
    // Clamps a 0..1 channel and scales it: 0.5 gives 127, and anything past 1 gives 255.
    return static_cast<Uint8>(std::min(1.0f, std::max(0.0f, v)) * 255.0f);
}

}  // namespace

float PlainEmitter::random() {
    seed = seed * 1103515245u + 12345u;
    // Takes 16 bits of the state, 0..65535, and maps them to -1..1: 0 gives -1 and 65535 gives 1.
    return static_cast<float>((seed >> 8) & 0xFFFF) / 32767.5f - 1.0f;
}

void PlainEmitter::update(float dt) {
    const ParticleConfig& c = config;
    // A rate of 0 makes the interval infinite, so nothing is emitted.
    const float interval = 1.0f / c.emissionRate;
    counter += dt;
    // counter carries unspent time across frames. At rate 30 and dt 1/45 one particle comes about
    // every 1.5 frames. While the emitter is full, counter keeps growing, so freed slots refill in
    // a burst.
    while (particles.size() < static_cast<size_t>(c.maxParticles) && counter > interval) {
        counter -= interval;
        PlainParticle p{};
        p.life = std::max(0.0f, c.life + c.lifeVariance * random());
        p.x = x + c.sourcePositionVarianceX * random();
        p.y = y + c.sourcePositionVarianceY * random();
        const float angle = (c.angle + c.angleVariance * random()) * 3.14159265f / 180.0f;
        const float speed = c.speed + c.speedVariance * random();
        p.vx = std::cos(angle) * speed;
        p.vy = std::sin(angle) * speed;
        p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random());
        p.r = c.startColor.r;
        p.g = c.startColor.g;
        p.b = c.startColor.b;
        p.a = c.startColor.a;
        p.dr = (c.finishColor.r - p.r) / p.life;
        p.dg = (c.finishColor.g - p.g) / p.life;
        p.db = (c.finishColor.b - p.b) / p.life;
        p.da = (c.finishColor.a - p.a) / p.life;
        p.dsize =
            (std::max(0.0f, c.finishSize + c.finishSizeVariance * random()) - p.size) / p.life;
        p.radial = c.radialAccel + c.radialAccelVariance * random();
        p.tangential = c.tangentialAccel + c.tangentialAccelVariance * random();
        p.rotation = c.rotationStart + c.rotationStartVariance * random();
        p.drotation = (c.rotationEnd + c.rotationEndVariance * random() - p.rotation) / p.life;
        particles.push_back(p);
    }
    // A dead particle is replaced by the last one, which is then examined at the same index, so
    // the order is not kept.
    for (size_t i = 0; i < particles.size();) {
        PlainParticle& p = particles[i];
        p.life -= dt;
        if (p.life <= 0) {
            p = particles.back();
            particles.pop_back();
            continue;
        }
        // This is the unit direction away from the emitter. At the emitter itself it stays zero,
        // so the radial and tangential pulls vanish.
        float ux = p.x - x, uy = p.y - y;
        const float length = std::sqrt(ux * ux + uy * uy);
        if (length > 0) {
            ux /= length;
            uy /= length;
        }
        p.vx += (ux * p.radial - uy * p.tangential + c.gravityX) * dt;
        p.vy += (uy * p.radial + ux * p.tangential + c.gravityY) * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.r += p.dr * dt;
        p.g += p.dg * dt;
        p.b += p.db * dt;
        p.a += p.da * dt;
        p.size = std::max(0.0f, p.size + p.dsize * dt);
        p.rotation += p.drotation * dt;
        ++i;
    }
}

void PlainEmitter::draw(SDL_Renderer* renderer, SDL_Texture* texture,
                        std::vector<SDL_Vertex>& vertices) const {
    vertices.clear();
    for (const PlainParticle& p : particles) {
        const SDL_Color colour{toByte(p.r), toByte(p.g), toByte(p.b), toByte(p.a)};
        const float h = p.size / 2;
        const float turn = p.rotation * 3.14159265f / 180.0f;
        // Screen y runs down: a clockwise turn is a positive angle here.
        const float c = std::cos(turn) * h, s = std::sin(turn) * h;
        const float sx = p.x, sy = 640 - p.y;
        // c and s are the half-size's cosine and sine. At turn 0 the corners form an axis-aligned
        // square of side size around (sx, sy), with v = 1 along its bottom edge.
        const SDL_Vertex corners[4] = {{{sx - c + s, sy + s + c}, colour, {0, 1}},
                                       {{sx + c + s, sy - s + c}, colour, {1, 1}},
                                       {{sx + c - s, sy - s - c}, colour, {1, 0}},
                                       {{sx - c - s, sy + s - c}, colour, {0, 0}}};
        for (int index : {0, 1, 2, 0, 2, 3}) {
            vertices.push_back(corners[index]);
        }
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}
