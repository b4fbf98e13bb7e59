#include "2d/ActionManager.h"

#include <algorithm>

#include "2d/Action.h"
#include "2d/Node.h"
#include "base/Log.h"

namespace cocos2d {

struct ActionManager::Entry {
    Node* target = nullptr;        // retained while the entry lives
    std::vector<Action*> actions;  // retained
    bool paused = false;
    bool removed = false;
    size_t next = 0;  // during a pass: the index of the next action to step
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const {
    for (const auto& entry : _entries) {
        if (!entry->removed && entry->target == target) {
            return entry.get();
        }
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction needs an action and a target");
        return;
    }
    Entry* entry = findEntry(target);
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->paused = paused;
        target->retain();
        entry = created.get();
        _entries.push_back(std::move(created));
    }
    if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
        log("ActionManager: the action already runs on this target");
        return;
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry* entry, size_t index) {
    Action* action = entry->actions[index];
    entry->actions.erase(entry->actions.begin() + static_cast<long>(index));
    if (index < entry->next) {
        --entry->next;
    }
    if (entry->actions.empty()) {
        entry->removed = true;
    }
    action->release();
}

void ActionManager::removeAction(Action* action) {
    for (const auto& entry : _entries) {
        if (entry->removed) {
            continue;
        }
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            detach(entry.get(), static_cast<size_t>(it - entry->actions.begin()));
            compact();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    std::vector<Action*> actions;
    actions.swap(entry->actions);
    entry->removed = true;
    for (Action* action : actions) {
        action->release();
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i]->getTag() == tag) {
            detach(entry, i);
            compact();
            return;
        }
    }
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const auto& entry : _entries) {
        if (!entry->removed) {
            targets.push_back(entry->target);
        }
    }
    for (Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = findEntry(target)) {
        for (Action* action : entry->actions) {
            if (action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = findEntry(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = findEntry(target)) {
        entry->paused = false;
    }
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = findEntry(target);
    return entry ? entry->actions.size() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& entry : _entries) {
        count += entry->removed ? 0 : entry->actions.size();
    }
    return count;
}

void ActionManager::compact() {
    if (_updateDepth > 0) {
        return;
    }
    std::vector<Node*> released;
    auto it = std::remove_if(_entries.begin(), _entries.end(), [&released](const auto& e) {
        if (e->removed) {
            released.push_back(e->target);
        }
        return e->removed;
    });
    _entries.erase(it, _entries.end());
    // Releasing a target may destroy it, and its destructor may call back in here: the list is
    // already consistent by then.
    for (Node* target : released) {
        target->release();
    }
}

void ActionManager::update(float dt) {
    ++_updateDepth;
    // Entries created during the walk are visited in the same pass.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i].get();
        // The list is read again at every step: an action that a step adds to this target runs
        // later in this pass, and removals before the current one shift the walk back.
        for (entry->next = 0;
             !entry->removed && !entry->paused && entry->next < entry->actions.size();) {
            Action* action = entry->actions[entry->next++];
            // Kept alive through its own step, which may remove it.
            action->retain();
            action->step(dt);
            auto live = std::find(entry->actions.begin(), entry->actions.end(), action);
            if (!entry->removed && live != entry->actions.end() && action->isDone()) {
                action->stop();
                live = std::find(entry->actions.begin(), entry->actions.end(), action);
                if (!entry->removed && live != entry->actions.end()) {
                    detach(entry, static_cast<size_t>(live - entry->actions.begin()));
                }
            }
            action->release();
        }
    }
    --_updateDepth;
    compact();
}

}  // namespace cocos2d
