// A screen on its way out. A scene switch takes effect in the next frame, so presses that come
// in the same frame after the one that asked for it still reach the leaving screen: a double
// click on a back item would pop twice and end the program, one on a push item would stack the
// pushed screen twice. Such a screen takes no more presses.
#pragma once

#include "cocos2d.h"

// True once the layer's scene is no longer the top of the director's scene stack: another
// screen has been pushed over it, or it has been popped or replaced, the switch still pending.
bool isLeaving(const cocos2d::Node* layer);
