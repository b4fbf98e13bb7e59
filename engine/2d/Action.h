// Base of every action: a target node, a tag, start/step/update/stop. FiniteTimeAction adds the
// duration. Leaves out clone() and reverse(): actions here are built fresh for each use.
#pragma once

#include "base/Ref.h"

namespace cocos2d {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Captures the target's start values; called by the action manager at runAction.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt);
    // Applies progress t, 0..1.
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _originalTarget = nullptr;  // weak
    Node* _target = nullptr;          // weak
    int _tag = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

protected:
    float _duration = 0;
};

}  // namespace cocos2d
