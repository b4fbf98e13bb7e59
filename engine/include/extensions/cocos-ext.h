// The engine's extensions in namespace cocos2d::extension.
#pragma once

#include "cocos2d.h"
