// What the keyboard can focus on a screen: its shown, enabled menu items, sliders and text
// fields, and its mouse hot spots that show, in reading order.
#pragma once

#include <vector>

#include "cocos2d.h"
#include "scenes/Pressable.h"

class Screen;

std::vector<Pressable> pressablesOf(Screen* screen);
// The node's outline on the view after every transform of its parent chain.
cocos2d::Rect viewBoxOf(const cocos2d::Node* node);
