// Something on a screen that the keyboard can focus: a menu item, a mouse hot spot, a slider or a
// text field, with its outline on the view and what pressing it does.
#pragma once

#include <functional>

#include "cocos2d.h"

struct Pressable {
    enum class Kind { Item, HotSpot, Slider, Field };

    cocos2d::Node* node;  // weak: in the screen's tree
    Kind kind;
    // In view coordinates, origin at the bottom-left corner.
    cocos2d::Rect box;
    // What Enter or Space does to it, through the screen's press guard; empty for a slider.
    std::function<void()> press;
};
