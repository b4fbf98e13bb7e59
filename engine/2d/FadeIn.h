// Fades the target to full opacity from the current opacity (a node already at 255 stays).
// Leaves out reverse() and clone().
#pragma once

#include "2d/FadeTo.h"

namespace cocos2d {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

}  // namespace cocos2d
