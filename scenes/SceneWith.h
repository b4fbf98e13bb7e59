// Every screen switch hands the director a new scene holding the screen's new layer, made the
// one way: sceneWith(TheScreen::create()).
#pragma once

#include "cocos2d.h"

// A new scene holding the layer.
cocos2d::Scene* sceneWith(cocos2d::Layer* layer);
