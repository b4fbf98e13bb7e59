// The engine's public API in namespace cocos2d, as the game includes it.
#pragma once

#include "base/Log.h"
#include "base/Macros.h"
