// A menu holding a single item: a screen's back, exit, next or replay.
#pragma once

#include "cocos2d.h"

// The item at the menu's origin, the menu at the point.
cocos2d::Menu* loneItemMenuAt(cocos2d::MenuItem* item, const cocos2d::Vec2& point);
// The menu at the view's origin with its anchor there too: the item stays where it was put.
cocos2d::Menu* loneItemMenuAtOrigin(cocos2d::MenuItem* item);
