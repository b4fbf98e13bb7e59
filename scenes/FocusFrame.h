// The keyboard focus as the player sees it: a bright frame edged in black on both sides, so that
// it shows on light and dark pictures alike, drawn a little outside what has the focus and kept
// inside the view.
#pragma once

#include "cocos2d.h"

class FocusFrame : public cocos2d::Node {
public:
    // How far the frame's outer edge stands outside what it frames.
    static constexpr float kOutset = 7;

    CREATE_FUNC(FocusFrame);

    // Frames the rectangle, given in view coordinates (origin bottom-left); the frame is a child
    // of a node that fills the view.
    void surround(const cocos2d::Rect& viewBox);
};
