// Where a finger's press counts: a fingertip covers far more than a mouse pointer, and many of
// the game's items are smaller than it. A press outside every item goes to the nearest item
// within the reach, never to two; a press on an item stays exactly where it is.
#pragma once

#include <vector>

#include "base/Types.h"

namespace cocos2d {

// How far from an item a finger's press still counts for it, in view points: a 24-point text
// item becomes 56 points tall, about 44 CSS pixels on a phone held upright.
constexpr float kFingerReach = 16;

// The point moved into the nearest of the areas (view coordinates, edges included) that lies
// within reach of it, a little inside that area's edge so that a finger's tremble keeps it
// there; the point itself when it lies in any area or when none is within reach. Ties go to
// the area listed first.
Vec2 fingerPoint(const std::vector<Rect>& areas, const Vec2& point, float reach = kFingerReach);

}  // namespace cocos2d
