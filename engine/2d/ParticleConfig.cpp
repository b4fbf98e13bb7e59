/*
 * Turns a particle designer plist into ParticleConfig fields and finds the picture those fields
 * name. The file helpers read each key with a default for absent keys, so a plist that leaves keys
 * out still loads. initWithFile checks the file, reads every key, bounds maxParticles, derives the
 * emission rate and resolves the texture path beside the plist. loadTexture, called later, uses
 * that path or falls back to the embedded picture.
 */
#include "2d/ParticleConfig.h"

#include <algorithm>
#include <vector>

#include "base/Base64.h"
#include "base/Log.h"
#include "base/ZipUtils.h"
#include "platform/FileUtils.h"

namespace cocos2d {

namespace {

// Every particle is simulated and drawn each frame, and the emitter reserves room for them all
// up front: a count past this is a damaged file, not an effect. The game's largest is 240.
constexpr int kMaxParticles = 10000;
// Particle pictures are small sprites (the game's are 32 and 64 pixels square); even a
// 1024 x 1024 RGBA one stored as an uncompressed PNG stays under this.
constexpr size_t kMaxEmbeddedPicture = 8u << 20;

// An absent key gives the fallback; a present one is converted by Value::asFloat, whatever type
// the plist stored it as.
float number(const ValueMap& map, const char* key, float fallback = 0.0f) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second.asFloat();
}

// Read as a number like the rest, then through Value::asInt, which clamps: a real too large for
// an int must not overflow it.
int integer(const ValueMap& map, const char* key) {
    return Value(number(map, key)).asInt();
}

// An absent key reads as the empty string.
std::string text(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

// Builds the four key names from the prefix, e.g. "startColorVariance" gives
// "startColorVarianceRed" through "startColorVarianceAlpha". A missing component reads 0, so a
// plist without an alpha key yields a fully transparent colour.
ParticleColor color(const ValueMap& map, const std::string& prefix) {
    ParticleColor c;
    c.r = number(map, (prefix + "Red").c_str());
    c.g = number(map, (prefix + "Green").c_str());
    c.b = number(map, (prefix + "Blue").c_str());
    c.a = number(map, (prefix + "Alpha").c_str());
    return c;
}

}  // namespace

bool ParticleConfig::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(plistFile)) {
        log("particles: cannot load %s: no such file", plistFile.c_str());
        return false;
    }
    // An empty map covers both a plist that could not be parsed and one with no keys, and both are
    // refused.
    const ValueMap map = files->getValueMapFromFile(plistFile);
    if (map.empty()) {
        log("particles: cannot load %s: no settings", plistFile.c_str());
        return false;
    }
    *this = ParticleConfig();

    configName = text(map, "configName");
    maxParticles = integer(map, "maxParticles");
    // For example, -5 becomes 0 and 20000 becomes 10000, each with one log line.
    if (maxParticles < 0 || maxParticles > kMaxParticles) {
        const int clamped = std::clamp(maxParticles, 0, kMaxParticles);
        log("particles: %s: maxParticles %d is out of range; using %d", plistFile.c_str(),
            maxParticles, clamped);
        maxParticles = clamped;
    }
    angle = number(map, "angle");
    angleVariance = number(map, "angleVariance");
    duration = number(map, "duration");
    blendFuncSource = integer(map, "blendFuncSource");
    blendFuncDestination = integer(map, "blendFuncDestination");
    startColor = color(map, "startColor");
    startColorVariance = color(map, "startColorVariance");
    finishColor = color(map, "finishColor");
    finishColorVariance = color(map, "finishColorVariance");
    startSize = number(map, "startParticleSize");
    startSizeVariance = number(map, "startParticleSizeVariance");
    finishSize = number(map, "finishParticleSize");
    finishSizeVariance = number(map, "finishParticleSizeVariance");
    sourcePositionX = number(map, "sourcePositionx");
    sourcePositionY = number(map, "sourcePositiony");
    sourcePositionVarianceX = number(map, "sourcePositionVariancex");
    sourcePositionVarianceY = number(map, "sourcePositionVariancey");
    rotationStart = number(map, "rotationStart");
    rotationStartVariance = number(map, "rotationStartVariance");
    rotationEnd = number(map, "rotationEnd");
    rotationEndVariance = number(map, "rotationEndVariance");
    // Only 1 selects the radius mode. An absent key (0), 2 or any other value gives gravity.
    emitterMode = integer(map, "emitterType") == 1 ? Mode::RADIUS : Mode::GRAVITY;
    gravityX = number(map, "gravityx");
    gravityY = number(map, "gravityy");
    speed = number(map, "speed");
    speedVariance = number(map, "speedVariance");
    radialAccel = number(map, "radialAcceleration");
    radialAccelVariance = number(map, "radialAccelVariance");
    tangentialAccel = number(map, "tangentialAcceleration");
    tangentialAccelVariance = number(map, "tangentialAccelVariance");
    auto dir = map.find("rotationIsDir");
    // An absent key is false.
    rotationIsDir = dir != map.end() && dir->second.asBool();
    // The plist's maxRadius is the radius at birth and minRadius the radius at death, as
    // ParticleSystem interpolates from startRadius to endRadius.
    startRadius = number(map, "maxRadius");
    startRadiusVariance = number(map, "maxRadiusVariance");
    endRadius = number(map, "minRadius");
    endRadiusVariance = number(map, "minRadiusVariance");
    rotatePerSecond = number(map, "rotatePerSecond");
    rotatePerSecondVariance = number(map, "rotatePerSecondVariance");
    life = number(map, "particleLifespan");
    lifeVariance = number(map, "particleLifespanVariance");
    // Particles with no lifespan would die on their first update: emitting them is pointless,
    // and the rate would otherwise be infinite.
    emissionRate = life > 0 ? static_cast<float>(maxParticles) / life : 0.0f;
    // Unlike every other key, an absent one reads as 1.
    yCoordFlipped = number(map, "yCoordFlipped", 1.0f);

    textureFileName = text(map, "textureFileName");
    textureImageData = text(map, "textureImageData");
    texturePath = textureFileName;
    // For example, "fx/smoke.plist" with "smoke.png" resolves to "fx/smoke.png". A name starting
    // with '/' is kept as given, and so is any name when the plist path has no directory.
    const size_t slash = plistFile.rfind('/');
    if (!textureFileName.empty() && textureFileName[0] != '/' && slash != std::string::npos) {
        texturePath = plistFile.substr(0, slash + 1) + textureFileName;
    }
    return true;
}

bool ParticleConfig::loadTexture(Image& image) const {
    // A file that exists but fails to decode falls through to the embedded data instead of
    // failing.
    if (!texturePath.empty() && FileUtils::getInstance()->isFileExist(texturePath) &&
        image.initWithImageFile(texturePath)) {
        return true;
    }
    if (textureImageData.empty()) {
        log("particles: no texture for %s", texturePath.c_str());
        return false;
    }
    std::vector<unsigned char> compressed;
    std::vector<unsigned char> picture;
    if (!Base64::decode(textureImageData, compressed)) {
        log("particles: cannot decode the embedded texture %s", textureFileName.c_str());
        return false;
    }
    // The inflated size is capped, so a small compressed string cannot expand into an arbitrarily
    // large buffer.
    if (!ZipUtils::inflateMemory(compressed.data(), compressed.size(), picture,
                                 kMaxEmbeddedPicture)) {
        log("particles: cannot inflate the embedded texture %s: damaged, or over %zu bytes",
            textureFileName.c_str(), kMaxEmbeddedPicture);
        return false;
    }
    // The file name goes along with the bytes; it may be empty when the plist embeds the picture
    // alone.
    return image.initWithImageData(picture.data(), picture.size(), textureFileName);
}

}  // namespace cocos2d
