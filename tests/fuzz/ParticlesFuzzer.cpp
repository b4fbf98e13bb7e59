// The particle reader over any bytes as an emitter's plist, with its embedded picture, and the
// emitter it makes run for two frames: the first emits, the second moves what was emitted.
#include <cstddef>
#include <cstdint>

#include "FuzzWorkspace.h"
#include "cocos2d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string plist = FuzzWorkspace::get().write("emitter.plist", data, size);
    cocos2d::ParticleSystemQuad* system = cocos2d::ParticleSystemQuad::create(plist);
    system->update(1.0f / 45);
    system->update(1.0f / 45);
    cocos2d::AutoreleasePool::getInstance()->clear();
    cocos2d::TextureCache::getInstance()->removeAllTextures();
    return 0;
}
