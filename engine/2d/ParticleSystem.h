// An emitter of particles as a particle designer plist describes it (gravity and radius modes),
// always in free position mode: particles stay where they were emitted when the emitter moves.
// Draws from its own random generator, never the C library's: each emitter gets the next seed of
// a fixed sequence, so two vents of one file differ while a run repeats exactly. Leaves out
// relative and grouped position types, emission rate and position type from the plist (see
// ParticleConfig), batch nodes and the built-in effect presets.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/ParticleConfig.h"

namespace cocos2d {

class Texture2D;

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos;
        Vec2 startPos;
        ParticleColor color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // Radius mode (angle in radians).
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    ~ParticleSystem() override;

    // The plist's settings, its texture and its source position as the node's position. A
    // missing or unreadable plist leaves an inert emitter that never emits; false then.
    bool initWithFile(const std::string& plistFile);

    void onEnter() override;
    void onExit() override;
    // One frame: emission by the rate while not full, the duration check, then every particle.
    void update(float dt) override;
    // Stopped with every particle gone (and not waiting to remove itself).
    bool isUpdateIdle() const override;

    // Stops emitting; the live particles play out.
    void stopSystem();
    // Emits again from the start, with no particles.
    void resetSystem();
    bool isActive() const { return _active; }
    bool isFull() const { return _particles.size() >= static_cast<size_t>(_totalParticles); }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    int getTotalParticles() const { return _totalParticles; }
    // Particles per second.
    float getEmissionRate() const { return _emissionRate; }
    // Seconds of emission; -1 emits forever.
    float getDuration() const { return _duration; }
    // Removes (with cleanup) the emitter from its parent once it has stopped and emptied.
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    Texture2D* getTexture() const { return _texture; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    const ParticleConfig& getConfig() const { return _config; }
    // The plist name as given to create.
    const std::string& getFile() const { return _file; }

    // The seed of this emitter's generator; setting it restarts the generator's sequence, so the
    // particles emitted from then on repeat those of any emitter given the same seed.
    std::uint32_t getRandomSeed() const { return _seed; }
    void setRandomSeed(std::uint32_t seed);

    void appendDumpFields(std::string& out) const override;

protected:
    ParticleSystem();

private:
    void setupTexture();
    void addParticle();
    // Uniform in [-1, 1].
    float randomMinus1To1();
    // False when the particle has died.
    bool advance(Particle& p, float dt);

    ParticleConfig _config;
    std::string _file;
    std::vector<Particle> _particles;
    int _totalParticles = 0;
    float _emissionRate = 0;
    float _duration = 0;
    float _emitCounter = 0;
    float _elapsed = 0;
    bool _active = false;
    bool _autoRemoveOnFinish = false;
    Texture2D* _texture = nullptr;  // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    std::uint32_t _seed = 0;
    std::mt19937 _random;
    std::uniform_real_distribution<float> _unit{-1.0f, 1.0f};
};

}  // namespace cocos2d
