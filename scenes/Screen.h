// Base layer of every screen, with the guard that every press on its items and hot spots passes,
// and the keyboard's way to them.
// A scene switch takes effect in a later frame, so presses that come in the frame of the one that
// asked for it still reach the leaving screen: a double click on a back item would pop twice and
// end the program, one on the keyhole's confirm would start the ending twice. And a second press
// in the frame of the first lands on what the player has not seen yet: the bed under the help
// panel's continue item, the note under the pillow just taken away. Such presses do nothing.
// The keyboard: Tab and Shift+Tab, and the arrows, move a focus over what the mouse can press, in
// reading order; Enter or Space presses it; the arrows move a focused slider; a focused text field
// takes typed text until Tab leaves it. A screen binds further keys to its own items (Escape to
// its way back).
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "cocos2d.h"
#include "scenes/FocusRing.h"
#include "scenes/Pressable.h"

class Screen : public cocos2d::Layer {
public:
    // The two ways a press arrives. One left release reaches both at once (a menu item through
    // the touch, a hot spot through the mouse release), and each acts, so each is guarded apart.
    enum class PressKind { Item, HotSpot };

    // Pictures of the screen that react to the mouse: the children of the holder (a node the
    // screen keeps for its life) with these tags.
    struct HotSpotGroup {
        cocos2d::Node* holder;  // weak
        std::vector<int> tags;
        std::function<void(cocos2d::Node*)> onHit;
    };

    Screen();
    // Listens to the keyboard. A derived screen calls this first and gives up if it fails.
    bool init() override;

    // True once the screen's scene is no longer the top of the director's scene stack: another
    // screen has been pushed over it, or it has been popped or replaced, the switch still pending.
    bool isLeaving() const;
    // Whether a press of the kind may act now: not while the screen is leaving, nor after a press
    // of the same kind in this frame. A press that may act is counted for the frame.
    bool takePress(PressKind kind);
    // The callback of one of this screen's menu items, behind the guard; the focus follows.
    cocos2d::ccMenuCallback guarded(cocos2d::ccMenuCallback onPress);
    // Removes the node from its parent with clean-up: the last step of a temporary node's action
    // sequence (CallFuncN with this layer as target, the node as argument).
    void removeSender(cocos2d::Node* node);

    void addHotSpotGroup(HotSpotGroup group);
    const std::vector<HotSpotGroup>& hotSpotGroups() const { return hotSpots; }
    // A press on one of the hot spots, behind the guard; the focus follows.
    void pressHotSpot(cocos2d::Node* spot, const std::function<void(cocos2d::Node*)>& onHit);
    // The key presses the first of the tagged items and hot spots that shows, if any does.
    void bindKey(cocos2d::EventKeyboard::KeyCode key, std::vector<int> tags);
    // What has the keyboard focus; null before anything had it.
    const cocos2d::Node* focusedNode() const { return focus.focusedNode(); }

private:
    void onKeyPressed(cocos2d::EventKeyboard::KeyCode key);
    void moveFocus(const std::vector<Pressable>& order, int steps);
    // Runs a press on the node: the focus goes there first, and settles after it.
    void pressed(cocos2d::Node* node, const std::function<void()>& press);

    // The frame of the last press of each kind that acted; none before the first.
    std::optional<unsigned int> lastItemFrame;
    std::optional<unsigned int> lastHotSpotFrame;
    FocusRing focus;
    std::vector<HotSpotGroup> hotSpots;
    std::vector<std::pair<cocos2d::EventKeyboard::KeyCode, std::vector<int>>> keyBindings;
};
