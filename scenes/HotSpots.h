// Mouse hot spots of the close-up screens: pictures anchored at their bottom-left corner that
// react to the release of any mouse button, hit-tested in a fixed order with edges included.
#pragma once

#include <functional>
#include <vector>

#include "cocos2d.h"

// Registers a mouse listener for the layer (scene-graph priority, gone with the layer). On the
// release of any button it looks the tags up among the layer's children, in the order given,
// and hands the first child whose box (its position, its content size) contains the pointer,
// edges included, to onHit. Missing children are skipped; a release outside every box does
// nothing.
void addHotSpots(cocos2d::Layer* layer, std::vector<int> tags,
                 std::function<void(cocos2d::Node*)> onHit);
