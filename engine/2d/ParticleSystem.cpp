/*
 * Runs one particle emitter as a scene node, built from a ParticleConfig. initWithFile loads the
 * settings, sizes the particle vector and takes a shared texture from the TextureCache. While the
 * node is running, update emits new particles at the configured rate, advances each one, and drops
 * the dead ones. It can also remove the node from its parent once emission has stopped and the
 * last particle has died. Each emitter draws from its own seeded generator, so with the same
 * creation order the same effects come out.
 */
#include "2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "base/DumpFormat.h"
#include "base/Macros.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

namespace {
// Used for the degree and radian conversions below, and for the direction-to-rotation angle.
constexpr float kPi = 3.14159265358979f;

float radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// Keeps a varied colour component inside 0..1 at birth.
float clamp01(float value) {
    return std::min(1.0f, std::max(0.0f, value));
}

// Emitters are seeded in the order they are made: the same play makes the same smoke.
std::uint32_t s_nextSeed = 1;
}  // namespace

ParticleSystem::ParticleSystem() {
    // The first emitter made gets seed 1, the next 2, and so on.
    setRandomSeed(s_nextSeed++);
}

void ParticleSystem::setRandomSeed(std::uint32_t seed) {
    _seed = seed;
    _random.seed(seed);
    // The distribution is reset as well, so no state from the old sequence carries into the new
    // one and a given seed always yields the same values.
    _unit.reset();
}

ParticleSystem::~ParticleSystem() {
    // Balances the retain in setupTexture. A node that never got a texture holds null here.
    CC_SAFE_RELEASE(_texture);
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    Node::init();
    // The path is stored before the load, so the dump line names the file even when loading fails.
    _file = plistFile;
    if (!_config.initWithFile(plistFile)) {
        return false;
    }
    _totalParticles = std::max(0, _config.maxParticles);
    // Reserved up front, as the whole pool may be alive at once.
    _particles.reserve(static_cast<size_t>(_totalParticles));
    _emissionRate = _config.emissionRate;
    _duration = _config.duration;
    _active = true;
    // Places the emitter where the plist put it. Per-particle position variance is applied around
    // this point.
    setPosition(_config.sourcePositionX, _config.sourcePositionY);
    _blendFunc = BlendFunc{static_cast<unsigned int>(_config.blendFuncSource),
                           static_cast<unsigned int>(_config.blendFuncDestination)};
    // Must come after _blendFunc is set, because it may rewrite the blend.
    setupTexture();
    return true;
}

void ParticleSystem::setupTexture() {
    TextureCache* cache = TextureCache::getInstance();
    // An embedded picture without a file name belongs to its plist alone.
    const std::string& name = _config.texturePath.empty() ? _file : _config.texturePath;
    const std::string key = FileUtils::getInstance()->fullPathForFilename(name);
    Texture2D* texture = cache->getTextureForKey(key);
    if (!texture) {
        Image image;
        if (_config.loadTexture(image)) {
            texture = cache->addImage(&image, key);
        }
    }
    if (!texture) {
        // Without a texture the emitter still simulates; _texture stays null.
        return;
    }
    // The node keeps its own reference alongside the cache's entry.
    texture->retain();
    _texture = texture;
    // Textures here keep straight alpha: the premultiplied blend becomes the straight one.
    if (_blendFunc == BlendFunc::ALPHA_PREMULTIPLIED) {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Particles move only while the node is on a running scene. onExit unschedules the update
    // before the base class runs.
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::stopSystem() {
    _active = false;
    // Emission stops, but the live particles keep moving until their lifespans end. The counter is
    // zeroed so a later restart does not emit a burst.
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    // An emitter with a pool of 0 stays inactive.
    _active = _totalParticles > 0;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

float ParticleSystem::randomMinus1To1() {
    return _unit(_random);
}

void ParticleSystem::addParticle() {
    Particle p;
    const ParticleConfig& c = _config;
    // Each value is base + variance * r with r in -1..1, e.g. life 2 with variance 0.5 gives 1.5
    // to 2.5. The draws happen in a fixed order, so reordering them changes every seeded effect.
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * randomMinus1To1());
    p.pos.x = c.sourcePositionVarianceX * randomMinus1To1();
    p.pos.y = c.sourcePositionVarianceY * randomMinus1To1();

    auto varied = [this](const ParticleColor& base, const ParticleColor& variance) {
        ParticleColor out;
        out.r = clamp01(base.r + variance.r * randomMinus1To1());
        out.g = clamp01(base.g + variance.g * randomMinus1To1());
        out.b = clamp01(base.b + variance.b * randomMinus1To1());
        out.a = clamp01(base.a + variance.a * randomMinus1To1());
        return out;
    };
    p.color = varied(c.startColor, c.startColorVariance);
    const ParticleColor end = varied(c.finishColor, c.finishColorVariance);
    const float life = p.timeToLive;
    // The deltas are per second, so a particle reaches its end colour just as it dies. With a life
    // of 0 they stay unset.
    if (life > 0) {
        p.deltaColor.r = (end.r - p.color.r) / life;
        p.deltaColor.g = (end.g - p.color.g) / life;
        p.deltaColor.b = (end.b - p.color.b) / life;
        p.deltaColor.a = (end.a - p.color.a) / life;
    }

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * randomMinus1To1());
    // A finish size of -1 keeps the start size.
    if (c.finishSize != -1 && life > 0) {
        const float endSize =
            std::max(0.0f, c.finishSize + c.finishSizeVariance * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = c.rotationStart + c.rotationStartVariance * randomMinus1To1();
    const float endRotation = c.rotationEnd + c.rotationEndVariance * randomMinus1To1();
    if (life > 0) {
        p.deltaRotation = (endRotation - p.rotation) / life;
    }
    p.startPos = convertToWorldSpace(Vec2::ZERO);

    const float angle = radians(c.angle + c.angleVariance * randomMinus1To1());
    if (c.emitterMode == ParticleConfig::Mode::GRAVITY) {
        const float speed = c.speed + c.speedVariance * randomMinus1To1();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVariance * randomMinus1To1();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * randomMinus1To1();
        if (c.rotationIsDir) {
            // Negated because node rotation is clockwise while atan2 measures counter-clockwise.
            p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / kPi;
        }
    } else {
        p.radius = c.startRadius + c.startRadiusVariance * randomMinus1To1();
        // An end radius of -1 keeps the start radius.
        if (c.endRadius != -1 && life > 0) {
            const float endRadius = c.endRadius + c.endRadiusVariance * randomMinus1To1();
            p.deltaRadius = (endRadius - p.radius) / life;
        }
        p.angle = angle;
        // Converted with radians(), so advance adds it straight to the radian angle.
        p.degreesPerSecond =
            radians(c.rotatePerSecond + c.rotatePerSecondVariance * randomMinus1To1());
    }
    _particles.push_back(p);
}

bool ParticleSystem::advance(Particle& p, float dt) {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
        return false;
    }
    const ParticleConfig& c = _config;
    if (c.emitterMode == ParticleConfig::Mode::GRAVITY) {
        Vec2 radial;
        // A particle at the origin has no outward direction, so it gets no radial or tangential
        // push and no division by zero.
        if (p.pos.x != 0 || p.pos.y != 0) {
            const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            radial = p.pos / length;
        }
        // The tangent is the outward direction turned a quarter turn counter-clockwise.
        const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
        const Vec2 accel = radial * p.radialAccel + tangential + Vec2(c.gravityX, c.gravityY);
        p.dir += accel * dt;
        p.pos += p.dir * (dt * c.yCoordFlipped);
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The particle sits on the circle at the current radius, opposite the angle it was given.
        p.pos.x = -std::cos(p.angle) * p.radius;
        p.pos.y = -std::sin(p.angle) * p.radius * c.yCoordFlipped;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    return true;
}

void ParticleSystem::update(float dt) {
    if (_active && _emissionRate > 0) {
        // For example, a rate of 100 gives an interval of 0.01, so a 0.025 s frame emits 2
        // particles and carries 0.005 into the next frame.
        const float interval = 1.0f / _emissionRate;
        // Time is not banked while the pool is full, so free slots do not release a sudden burst.
        if (!isFull()) {
            _emitCounter += dt;
        }
        while (!isFull() && _emitCounter > interval) {
            addParticle();
            _emitCounter -= interval;
        }
        _elapsed += dt;
        // A duration of -1 emits forever; any other value stops emission once the elapsed time
        // passes it.
        if (_duration != -1 && _duration < _elapsed) {
            stopSystem();
        }
    }
    for (size_t i = 0; i < _particles.size();) {
        if (advance(_particles[i], dt)) {
            ++i;
            continue;
        }
        // The last particle fills the dead one's slot.
        _particles[i] = _particles.back();
        // The index is not advanced, so the particle moved into this slot is still advanced in the
        // same frame. The particle order is not kept.
        _particles.pop_back();
    }
    if (_particles.empty() && !_active && _autoRemoveOnFinish && _parent) {
        // The update is unscheduled before removal, because removeFromParentAndCleanup may release
        // the last reference to this node.
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

bool ParticleSystem::isUpdateIdle() const {
    // With auto-removal pending the emitter counts as busy, as its update still has the removal to
    // perform.
    return _particles.empty() && !_active && !_autoRemoveOnFinish;
}

void ParticleSystem::appendDumpFields(std::string& out) const {
    out += " file=" + dump::quoted(_file) + " particles=" + std::to_string(_particles.size());
}

}  // namespace cocos2d
