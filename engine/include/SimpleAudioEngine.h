// The engine's audio API in namespace CocosDenshion.
#pragma once

#include "audio/SimpleAudioEngine.h"
