// The engine's extensions in namespace cocos2d::extension.
#pragma once

#include "cocos2d.h"
#include "extension/Control.h"
#include "extension/ControlSlider.h"
#include "extension/EditBox.h"
#include "extension/Scale9Sprite.h"
