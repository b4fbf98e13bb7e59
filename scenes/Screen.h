// Base layer of every screen, with the guard that every press on its items and hot spots passes.
// A scene switch takes effect in a later frame, so presses that come in the frame of the one that
// asked for it still reach the leaving screen: a double click on a back item would pop twice and
// end the program, one on the keyhole's confirm would start the ending twice. And a second press
// in the frame of the first lands on what the player has not seen yet: the bed under the help
// panel's continue item, the note under the pillow just taken away. Such presses do nothing.
#pragma once

#include <optional>

#include "cocos2d.h"

class Screen : public cocos2d::Layer {
public:
    // The two ways a press arrives. One left release reaches both at once (a menu item through
    // the touch, a hot spot through the mouse release), and each acts, so each is guarded apart.
    enum class PressKind { Item, HotSpot };

    // True once the screen's scene is no longer the top of the director's scene stack: another
    // screen has been pushed over it, or it has been popped or replaced, the switch still pending.
    bool isLeaving() const;
    // Whether a press of the kind may act now: not while the screen is leaving, nor after a press
    // of the same kind in this frame. A press that may act is counted for the frame.
    bool takePress(PressKind kind);
    // The callback of one of this screen's menu items, behind the guard.
    cocos2d::ccMenuCallback guarded(cocos2d::ccMenuCallback onPress);
    // Removes the node from its parent with clean-up: the last step of a temporary node's action
    // sequence (CallFuncN with this layer as target, the node as argument).
    void removeSender(cocos2d::Node* node);

private:
    // The frame of the last press of each kind that acted; none before the first.
    std::optional<unsigned int> lastItemFrame;
    std::optional<unsigned int> lastHotSpotFrame;
};
