/*
 * Tests whether six vertices drawn as triangles show exactly one upright, possibly mirrored
 * rectangle of a texture over whole texels in one colour. If they do, it stores what a rectangle
 * copy needs. The bounding box comes first. Every vertex must then sit on a box corner, share the
 * first vertex's colour, and agree on one u per x edge and one v per y edge. All four corners must
 * appear, and the coordinates scaled to texels must land on whole, distinct texels.
 */
#include "renderer/TexturedRect.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

namespace {
// Texture coordinates come from float maths: a texel edge may be off by a little.
constexpr float kTexelSlack = 1e-3f;

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The whole texel nearest to value, when value is that close to one.
bool wholeTexel(float value, int& texel) {
    const float rounded = std::round(value);
    if (std::fabs(value - rounded) > kTexelSlack) {
        return false;
    }
    texel = static_cast<int>(rounded);
    return true;
}
}  // namespace

bool TexturedRect::initWithTriangles(const SDL_Vertex* vertices, size_t count, int textureWidth,
                                     int textureHeight) {
    if (count != 6 || textureWidth <= 0 || textureHeight <= 0) {
        return false;
    }
    const SDL_Vertex& first = vertices[0];
    float minX = first.position.x, maxX = minX, minY = first.position.y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    if (minX == maxX || minY == maxY) {
        return false;
    }
    // Every corner on the rectangle's corners, u fixed by x and v by y.
    const float unset = std::nanf("");
    float uAtMinX = unset, uAtMaxX = unset, vAtMinY = unset, vAtMaxY = unset;
    // The first vertex on an edge fixes that edge's coordinate (NaN marks it unset); every later
    // vertex on it must match exactly.
    auto agree = [](float& slot, float value) {
        if (std::isnan(slot)) {
            slot = value;
        }
        return slot == value;
    };
    bool corners[4] = {false, false, false, false};
    for (size_t i = 0; i < count; ++i) {
        const SDL_Vertex& v = vertices[i];
        if (!sameColor(v.color, first.color)) {
            return false;
        }
        const bool atMinX = v.position.x == minX;
        const bool atMinY = v.position.y == minY;
        if ((!atMinX && v.position.x != maxX) || (!atMinY && v.position.y != maxY)) {
            return false;
        }
        if (!agree(atMinX ? uAtMinX : uAtMaxX, v.tex_coord.x) ||
            !agree(atMinY ? vAtMinY : vAtMaxY, v.tex_coord.y)) {
            return false;
        }
        // Index 0 is the minY/minX corner, 1 minY/maxX, 2 maxY/minX, 3 maxY/maxX.
        corners[(atMinX ? 0 : 1) + (atMinY ? 0 : 2)] = true;
    }
    // Two triangles sharing an edge other than the diagonal leave a corner out.
    if (!(corners[0] && corners[1] && corners[2] && corners[3])) {
        return false;
    }
    int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (!wholeTexel(std::min(uAtMinX, uAtMaxX) * static_cast<float>(textureWidth), u0) ||
        !wholeTexel(std::max(uAtMinX, uAtMaxX) * static_cast<float>(textureWidth), u1) ||
        !wholeTexel(std::min(vAtMinY, vAtMaxY) * static_cast<float>(textureHeight), v0) ||
        !wholeTexel(std::max(vAtMinY, vAtMaxY) * static_cast<float>(textureHeight), v1) ||
        u0 == u1 || v0 == v1) {
        return false;
    }
    // With a 64-texel-wide texture, u of 0.25 at minX and 0.5 at maxX give u0 16 and u1 32, a
    // 16-texel-wide source.
    _source = SDL_Rect{u0, v0, u1 - u0, v1 - v0};
    _target = SDL_FRect{minX, minY, maxX - minX, maxY - minY};
    int flip = SDL_FLIP_NONE;
    // u falling as x rises means a mirrored picture; the min/max above keeps the source rectangle
    // itself unmirrored.
    if (uAtMinX > uAtMaxX) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (vAtMinY > vAtMaxY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    _flip = static_cast<SDL_RendererFlip>(flip);
    _color = first.color;
    return true;
}

}  // namespace cocos2d
