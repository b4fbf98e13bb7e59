/*
 * Keeps one entry per target, in the order targets first got an action, each retaining its target
 * and its actions. Removing an action detaches it and marks an emptied entry removed; compact then
 * erases removed entries and releases their targets. Compaction waits while update runs
 * (_updateDepth above zero), so the walk's indices stay valid. Update steps each action of each
 * unpaused entry, stops and detaches the ones that report done, and compacts at the end.
 */
#include "2d/ActionManager.h"

#include <algorithm>

#include "2d/Action.h"
#include "2d/Node.h"
#include "base/Log.h"
#include "base/RefPtr.h"

namespace cocos2d {

struct ActionManager::Entry {
    RefPtr<Node> target;  // until the entry is compacted away
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
    // Set when the last action leaves or all actions are removed; findEntry and the counts then
    // ignore the entry until compact erases it.
    bool removed = false;
    size_t next = 0;  // during a pass: the index of the next action to step
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

// This is a linear search. Because removed entries are skipped, a target whose old entry still
// awaits compaction gets a fresh entry from addAction.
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
        created->target = RefPtr<Node>(target);
        // The paused flag applies only to a newly created entry; an existing entry keeps its own
        // flag.
        created->paused = paused;
        entry = created.get();
        _entries.push_back(std::move(created));
    }
    // Only this target's list is searched for the action.
    if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
        log("ActionManager: the action already runs on this target");
        return;
    }
    entry->actions.emplace_back(action);
    // The action is already listed when it starts, and its start values are taken now rather than
    // at the first update.
    action->startWithTarget(target);
}

// When an earlier index is erased, next is decremented so a running update walk still points at
// the same following action: erasing index 0 while next is 2 makes next 1.
void ActionManager::detach(Entry* entry, size_t index) {
    // Released once the list is consistent: its destruction may call back in here.
    const RefPtr<Action> action = std::move(entry->actions[index]);
    entry->actions.erase(entry->actions.begin() + static_cast<long>(index));
    if (index < entry->next) {
        --entry->next;
    }
    // An emptied entry is only marked here; compact releases its target later.
    if (entry->actions.empty()) {
        entry->removed = true;
    }
}

// Detaches the first match found across live entries, then compacts.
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
    // The actions are moved out and the entry is marked removed before they are released, so a
    // destructor that calls back in sees an empty, removed entry.
    std::vector<RefPtr<Action>> actions;
    actions.swap(entry->actions);
    entry->removed = true;
    actions.clear();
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

// Targets are collected first because each removeAllActionsFromTarget compacts, which erases from
// _entries during the loop.
void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const auto& entry : _entries) {
        if (!entry->removed) {
            targets.push_back(entry->target.get());
        }
    }
    for (Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = findEntry(target)) {
        for (const RefPtr<Action>& action : entry->actions) {
            if (action->getTag() == tag) {
                return action.get();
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

bool ActionManager::isIdle() const {
    return std::all_of(_entries.begin(), _entries.end(), [](const auto& entry) {
        return entry->removed || entry->paused || entry->actions.empty();
    });
}

// While an update walk holds indices into _entries, removed entries stay in place; the compact at
// the end of update clears them.
void ActionManager::compact() {
    if (_updateDepth > 0) {
        return;
    }
    // Releasing a target may destroy it, and its destructor may call back in here: the list is
    // made consistent first.
    std::vector<RefPtr<Node>> released;
    for (const auto& entry : _entries) {
        if (entry->removed) {
            released.push_back(std::move(entry->target));
        }
    }
    _entries.erase(
        std::remove_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->removed; }),
        _entries.end());
    released.clear();
}

void ActionManager::update(float dt) {
    // The depth counter stops compact from erasing entries and shifting i under this loop.
    ++_updateDepth;
    // Entries created during the walk are visited in the same pass.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i].get();
        // The list is read again at every step: an action that a step adds to this target runs
        // later in this pass, and removals before the current one shift the walk back.
        for (entry->next = 0;
             !entry->removed && !entry->paused && entry->next < entry->actions.size();) {
            // Kept alive through its own step, which may remove it.
            const RefPtr<Action> action = entry->actions[entry->next++];
            action->step(dt);
            // The action is looked up again because its step may have removed it or emptied its
            // entry; only an action that is still listed and done is stopped.
            auto live = std::find(entry->actions.begin(), entry->actions.end(), action.get());
            if (!entry->removed && live != entry->actions.end() && action->isDone()) {
                action->stop();
                // stop() may itself remove the action or the entry, so the action is searched for
                // once more before it is detached.
                live = std::find(entry->actions.begin(), entry->actions.end(), action.get());
                if (!entry->removed && live != entry->actions.end()) {
                    detach(entry, static_cast<size_t>(live - entry->actions.begin()));
                }
            }
        }
    }
    --_updateDepth;
    compact();
}

}  // namespace cocos2d
