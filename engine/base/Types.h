// Geometry and colour value types of the engine: Vec2 (alias Point), Size, Rect, Color3B, Color4B,
// Tex2F, V2F_C4B_T2F and BlendFunc. Leaves out Vec3/Vec4/Mat4, Color4F maths and the GL helpers.
#pragma once

#include <cstdint>

// Blend factors carry the GL enum values that particle files store.
#ifndef GL_ZERO
#define GL_ZERO 0
// These are defined only when GL_ZERO is not yet defined, so a GL header included earlier supplies
// all of them instead.
#define GL_ONE 1
#define GL_SRC_COLOR 0x0300
#define GL_ONE_MINUS_SRC_COLOR 0x0301
#define GL_SRC_ALPHA 0x0302
#define GL_ONE_MINUS_SRC_ALPHA 0x0303
#define GL_DST_ALPHA 0x0304
#define GL_ONE_MINUS_DST_ALPHA 0x0305
#define GL_DST_COLOR 0x0306
#define GL_ONE_MINUS_DST_COLOR 0x0307
#endif

namespace cocos2d {

// A plain float pair with component-wise arithmetic. == compares exactly with no tolerance, so
// points reached by different arithmetic may compare unequal.
struct Vec2 {
    float x = 0;
    float y = 0;
    Vec2() = default;
    Vec2(float xx, float yy) : x(xx), y(yy) {}
    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // There is no zero check: dividing by 0 follows float rules and yields infinities or NaN.
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    // The same exact comparison as ==.
    bool equals(const Vec2& o) const { return *this == o; }
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
};
using Point = Vec2;

struct Size {
    float width = 0;
    float height = 0;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    Size operator*(float s) const { return Size(width * s, height * s); }
    Size operator/(float s) const { return Size(width / s, height / s); }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
    static const Size ZERO;
};

// origin is the minimum corner and the max getters add the size. A negative width makes maxX fall
// below minX, and containsPoint then fails for every point.
struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float getMinX() const { return origin.x; }
    // Origin x 10 with width 20 gives a midpoint of 20.
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges count as inside: a click on the border hits.
    bool containsPoint(const Vec2& p) const;
    bool intersectsRect(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    static const Rect ZERO;
};

// Components are uint8_t, so an int argument above 255 wraps modulo 256 at the call: 300 becomes
// 44.
struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    Color3B() = default;
    Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B GRAY;
};

// A default Color4B is all zero, alpha included. The type has == but no !=.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    Color4B() = default;
    Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Copies r, g and b from the Color3B and takes alpha from the second argument.
    Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4B WHITE;
    static const Color4B BLACK;
};

// Texture coordinates 0..1: u to the right, v downwards as image rows run.
struct Tex2F {
    float u = 0;
    float v = 0;
    Tex2F() = default;
    Tex2F(float uu, float vv) : u(uu), v(vv) {}
};

// One vertex for Renderer::drawTriangles: view coordinates (origin bottom-left, y up),
// straight (non-premultiplied) colour, texture coordinates.
struct V2F_C4B_T2F {
    Vec2 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Factors are GL enum numbers, so values read from particle files compare directly with the
// constants below. The default pair equals ALPHA_NON_PREMULTIPLIED.
struct BlendFunc {
    unsigned int src = GL_SRC_ALPHA;
    unsigned int dst = GL_ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

}  // namespace cocos2d
