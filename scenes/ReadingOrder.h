// The order in which a reader meets rectangles on the view: row by row from the top, left to
// right within a row. A row is led by the highest rectangle left; every rectangle whose middle
// lies within the leader's height joins it.
#pragma once

#include <cstddef>
#include <vector>

#include "cocos2d.h"

// Indexes into boxes (view coordinates, y upwards) in reading order.
std::vector<size_t> readingOrder(const std::vector<cocos2d::Rect>& boxes);
