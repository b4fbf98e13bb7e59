#include "base/FingerReach.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

namespace {

// How far inside an area's edge a moved press lands, at most half the area's size.
constexpr float kInset = 4;

// The distance from the value to the span [low, high], zero inside it.
float outside(float value, float low, float high) {
    return std::max({low - value, 0.0f, value - high});
}

// The value brought into the span, kept inside its edge where it had to move.
float into(float value, float low, float high) {
    const float inset = std::min(kInset, (high - low) / 2);
    if (value < low) {
        return low + inset;
    }
    if (value > high) {
        return high - inset;
    }
    return value;
}

}  // namespace

Vec2 fingerPoint(const std::vector<Rect>& areas, const Vec2& point, float reach) {
    const Rect* nearest = nullptr;
    float nearestDistance = 0;
    for (const Rect& area : areas) {
        const float dx = outside(point.x, area.getMinX(), area.getMaxX());
        const float dy = outside(point.y, area.getMinY(), area.getMaxY());
        const float distance = std::hypot(dx, dy);
        if (distance == 0) {
            return point;
        }
        if (distance <= reach && (!nearest || distance < nearestDistance)) {
            nearest = &area;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        return point;
    }
    return Vec2(into(point.x, nearest->getMinX(), nearest->getMaxX()),
                into(point.y, nearest->getMinY(), nearest->getMaxY()));
}

}  // namespace cocos2d
