// Mouse hot spots of the close-up screens: pictures that react to the release of any mouse
// button, hit-tested on their outlines with edges included.
#pragma once

#include <functional>
#include <vector>

#include "cocos2d.h"
#include "scenes/Screen.h"

// The pointer of a mouse event in view coordinates (origin at the bottom-left corner): the
// engine gives the cursor's y as minus the distance from the view's top edge.
cocos2d::Vec2 pointerInView(const cocos2d::EventMouse* mouse);
// Whether the view point lies on the node's outline, edges included, whatever its anchor,
// scale and parent.
bool isOver(const cocos2d::Node* node, const cocos2d::Vec2& viewPoint);

// Registers a mouse listener for the screen (scene-graph priority, gone with the screen). On the
// release of any button it looks the tags up among the screen's children, in the order given,
// and hands the first child under the pointer to onHit, if the screen's press guard lets it.
// Missing children are skipped; a release outside every one does nothing. The keyboard's focus
// reaches the same spots.
void addHotSpots(Screen* screen, std::vector<int> tags, std::function<void(cocos2d::Node*)> onHit);
// The same for hot spots that are children of the holder, a node the screen keeps for its life.
void addHotSpots(Screen* screen, cocos2d::Node* holder, std::vector<int> tags,
                 std::function<void(cocos2d::Node*)> onHit);
