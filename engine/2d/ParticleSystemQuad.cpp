/*
 * Turns each live particle into a tinted, turned square of two triangles and sends them to the
 * renderer in one call per frame. create builds the emitter from a plist, and draw reads the
 * particles the base class keeps. draw moves each particle by how far the emitter has travelled
 * since its start position, then picks a plain or a soft draw call by the configured average size.
 * The vertex vector is a member that is cleared and refilled on every draw, so its capacity
 * carries over between frames.
 */
#include "2d/ParticleSystemQuad.h"

#include <cmath>

#include "renderer/Renderer.h"

namespace cocos2d {

namespace {
// Clamps to 0..1, then rounds to 0..255: 0.5 gives 128 (0.5 * 255 + 0.5 = 128.0), 1.2 gives 255
// and -0.1 gives 0.
unsigned char channel(float value) {
    const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
    return static_cast<unsigned char>(clamped * 255.0f + 0.5f);
}

// Particles this large on average (smoke, fog) show no detail a quarter-resolution drawing loses.
constexpr float kSoftSize = 48;
}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuad();
    // The result of initWithFile is ignored, so a failed load still returns an emitter, which then
    // never emits and draws nothing.
    system->initWithFile(plistFile);
    system->autorelease();
    return system;
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    const std::vector<Particle>& particles = getParticles();
    if (!renderer || !getTexture() || particles.empty()) {
        return;
    }
    // Free mode: a particle stays where it was born in the world while the emitter moves.
    const Vec2 emitterNow = convertToWorldSpace(Vec2::ZERO);
    // Node opacity scaled to 0..1 and multiplied into each particle's alpha only, not into its
    // colour.
    const float opacity = static_cast<float>(_displayedOpacity) / 255.0f;
    _vertices.clear();
    _vertices.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        const Color4B colour(channel(p.color.r), channel(p.color.g), channel(p.color.b),
                             channel(p.color.a * opacity));
        // Faded out: it would change no pixel.
        if (colour.a == 0) {
            continue;
        }
        // Example: pos (100, 50), startPos (10, 0) and emitter now at world (30, 0) give centre
        // (80, 50), which cancels the emitter's movement that nodeToWorld applies next.
        const Vec2 centre = p.pos - (emitterNow - p.startPos);
        const float half = p.size / 2;
        // Degrees to radians, negated so that a positive rotation turns clockwise.
        const float turn = -p.rotation * 3.14159265358979f / 180.0f;
        const float cr = std::cos(turn);
        const float sr = std::sin(turn);
        // Corners bottom-left, bottom-right, top-right, top-left; v runs down the image.
        const Vec2 local[4] = {Vec2(-half, -half), Vec2(half, -half), Vec2(half, half),
                               Vec2(-half, half)};
        const Tex2F uv[4] = {Tex2F(0, 1), Tex2F(1, 1), Tex2F(1, 0), Tex2F(0, 0)};
        V2F_C4B_T2F quad[4];
        for (int i = 0; i < 4; ++i) {
            // Rotates each corner about the particle's centre, then moves it to the centre before
            // the node-to-world transform.
            const Vec2 turned(local[i].x * cr - local[i].y * sr + centre.x,
                              local[i].x * sr + local[i].y * cr + centre.y);
            quad[i].vertices = PointApplyAffineTransform(turned, nodeToWorld);
            quad[i].colors = colour;
            quad[i].texCoords = uv[i];
        }
        // Triangles 0-1-2 and 0-2-3 share the diagonal, giving six vertices per visible particle,
        // which matches the reserve above.
        for (int index : {0, 1, 2, 0, 2, 3}) {
            _vertices.push_back(quad[index]);
        }
    }
    // Every particle had zero alpha.
    if (_vertices.empty()) {
        return;
    }
    const ParticleConfig& config = getConfig();
    // A finishSize of -1 keeps the start size, so the average uses startSize twice. Start 40 and
    // finish 60 average 50, which is at least 48 and takes the soft path.
    const float finishSize = config.finishSize == -1 ? config.startSize : config.finishSize;
    if ((config.startSize + finishSize) / 2 >= kSoftSize) {
        renderer->drawSoftTriangles(getTexture(), _vertices.data(), _vertices.size(),
                                    getBlendFunc());
    } else {
        renderer->drawTriangles(getTexture(), _vertices.data(), _vertices.size(), getBlendFunc());
    }
}

}  // namespace cocos2d
