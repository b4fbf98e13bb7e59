// Steps every running action once per frame, target by target in the order the targets got
// their first action; a target is retained while it has actions. Leaves out the tag-based
// counters and pauseAllRunningActions.
#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"

namespace cocos2d {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target at once (start values are taken now); a new target entry
    // takes the given paused flag.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    // No action would step at the next update: every action left waits on a paused target.
    bool isIdle() const;

    void update(float dt);

private:
    struct Entry;

    Entry* findEntry(const Node* target) const;
    void detach(Entry* entry, size_t index);
    void compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    int _updateDepth = 0;
};

}  // namespace cocos2d
