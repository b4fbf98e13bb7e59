// Mouse hot spots of the close-up screens: pictures anchored at their bottom-left corner that
// react to the release of any mouse button, hit-tested in a fixed order with edges included.
#pragma once

#include <functional>
#include <vector>

#include "cocos2d.h"
#include "scenes/Screen.h"

// Registers a mouse listener for the screen (scene-graph priority, gone with the screen). On the
// release of any button it looks the tags up among the screen's children, in the order given,
// and hands the first child whose box (its position, its content size) contains the pointer,
// edges included, to onHit, if the screen's press guard lets it. Missing children are skipped;
// a release outside every box does nothing.
void addHotSpots(Screen* screen, std::vector<int> tags, std::function<void(cocos2d::Node*)> onHit);
