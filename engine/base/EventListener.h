// Base of event listeners: its kind, the node it belongs to (scene-graph priority) or a fixed
// priority, and the enabled/paused/registered flags. Leaves out listener ids as strings,
// clone() and the custom listener kinds.
#pragma once

#include <functional>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace cocos2d {

class Event;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, MOUSE };

    Type getType() const { return _type; }
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    // At least one handler is set.
    virtual bool checkAvailable() const = 0;

    // Appends where the listener takes presses, in view coordinates (origin bottom-left): a
    // finger's press near one of them is drawn into it (base/FingerReach.h). Unset: the
    // listener's presses are not known by place.
    std::function<void(std::vector<Rect>&)> pressAreas;

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _isEnabled = true;
    bool _paused = true;
    bool _registered = false;
    Node* _node = nullptr;  // weak: the dispatcher drops the listener when the node goes
    int _fixedPriority = 0;
};

}  // namespace cocos2d
