// A particle system drawn as one textured square per particle: side = size, centred on the
// particle, turned clockwise by its rotation, showing the whole texture. Leaves out texture
// rectangles, sprite-frame particles and the VBO/VAO buffers of the original.
#pragma once

#include <string>
#include <vector>

#include "2d/ParticleSystem.h"

namespace cocos2d {

class ParticleSystemQuad : public ParticleSystem {
public:
    // Never null: a missing or unreadable file gives an inert emitter (logged once).
    static ParticleSystemQuad* create(const std::string& plistFile);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    ParticleSystemQuad() = default;

    std::vector<V2F_C4B_T2F> _vertices;  // reused each frame
};

}  // namespace cocos2d
