// Base of the events the dispatcher delivers: a type, a stop flag and the node whose listener
// is being called. Leaves out EventAcceleration, EventFocus and EventCustom.
#pragma once

#include "base/Ref.h"

namespace cocos2d {

class Node;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, MOUSE };

    Type getType() const { return _type; }
    // Later listeners of this dispatch are skipped.
    void stopPropagation() { _isStopped = true; }
    bool isStopped() const { return _isStopped; }
    // The node of the scene-graph listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

protected:
    explicit Event(Type type) : _type(type) {}

private:
    Type _type;
    bool _isStopped = false;
    Node* _currentTarget = nullptr;  // weak
};

}  // namespace cocos2d
