// A window-sized node for one screen; it draws nothing and does not block input until a subclass
// listens to touches. Leaves out setTouchEnabled & co. (a subclass calls
// addSwallowingTouchListener), the accelerometer and the keypad handlers.
#pragma once

#include <vector>

#include "2d/Node.h"

namespace cocos2d {

class Event;
class Touch;

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();

    // One-by-one touches reach the onTouch* members below, at this node's scene-graph priority;
    // a touch the layer claims goes no further. Call once, from init.
    void addSwallowingTouchListener();
    // A layer claims no touch unless a subclass says otherwise.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Appends where the layer's touch listener takes a press now, in view coordinates: nowhere
    // unless a subclass says otherwise.
    virtual void appendPressAreas(std::vector<Rect>& areas) const;
};

}  // namespace cocos2d
