// The settings of a particle emitter as a particle designer plist stores them, and its texture.
// The ParticleSystemQuad node is built from this; the plist's emissionRate and positionType
// keys are not read (the rate follows from maxParticles / particleLifespan, positions are free).
#pragma once

#include <string>

#include "renderer/Image.h"

namespace cocos2d {

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

class ParticleConfig {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };

    // Reads every key; absent keys read as 0 except yCoordFlipped (1). Integer keys clamp to
    // int's range, and maxParticles to 0..10000 with a log line. False (one log line) on a
    // missing or malformed plist.
    bool initWithFile(const std::string& plistFile);
    // The texture: the file named by textureFileName (beside the plist) when it decodes, else
    // the embedded textureImageData (base64 of a gzip or zlib stream, at most 8 MiB inflated).
    // False when neither works.
    bool loadTexture(Image& image) const;

    std::string configName;
    int maxParticles = 0;
    float angle = 0, angleVariance = 0;
    float duration = 0;  // -1: emit forever
    // GL blend factors as the plist gives them (e.g. 1 = ONE, 0x302 = SRC_ALPHA).
    int blendFuncSource = 0, blendFuncDestination = 0;
    ParticleColor startColor, startColorVariance, finishColor, finishColorVariance;
    float startSize = 0, startSizeVariance = 0, finishSize = 0, finishSizeVariance = 0;
    float sourcePositionX = 0, sourcePositionY = 0;
    float sourcePositionVarianceX = 0, sourcePositionVarianceY = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    Mode emitterMode = Mode::GRAVITY;
    // Gravity mode.
    float gravityX = 0, gravityY = 0;
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;
    // Radius mode.
    float startRadius = 0, startRadiusVariance = 0, endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    float life = 0, lifeVariance = 0;
    // Particles per second; 0 when the lifespan is not positive.
    float emissionRate = 0;
    float yCoordFlipped = 1;
    // The texture's file name as given, and resolved beside the plist (also the cache key).
    std::string textureFileName;
    std::string texturePath;
    // Base64 text of the compressed embedded image; empty when there is none.
    std::string textureImageData;
};

}  // namespace cocos2d
