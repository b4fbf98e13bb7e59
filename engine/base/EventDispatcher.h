// Delivers touch, mouse and keyboard events to listeners: fixed priorities below zero first,
// then scene-graph listeners top-most node first (the reverse of draw order in the running
// scene), then fixed priorities above zero. Leaves out custom events and touch-all-at-once.
#pragma once

#include <cstddef>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "base/Types.h"

namespace cocos2d {

class Event;
class EventListener;
class EventTouch;
class EventMouse;
class EventKeyboard;
class Node;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // The listener is retained and follows the node: paused while the node is not running.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority != 0; never paused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // Synchronous. Listeners added meanwhile join when the outermost dispatch ends; listeners
    // removed meanwhile are skipped at once.
    void dispatchEvent(Event* event);

    // One platform input callback may send several events (a press: the touch, then the mouse
    // event). Listeners added by any of them join only after the last.
    void beginInputBatch() { ++_dispatchDepth; }
    void endInputBatch();

    // Where the touch and mouse listeners that would hear a press now take one (view
    // coordinates), in the order they hear it.
    std::vector<Rect> pressAreas() const;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Registered listeners, queued ones included (the driver's stats).
    size_t listenerCount() const { return _listeners.size() + _toAdd.size(); }

private:
    void add(EventListener* listener);
    void addQueuedListeners();
    std::vector<EventListener*> orderedListeners(int type) const;
    void dispatchTouch(EventTouch* event, const std::vector<EventListener*>& listeners);
    void dispatchMouse(EventMouse* event, const std::vector<EventListener*>& listeners);
    void dispatchKeyboard(EventKeyboard* event, const std::vector<EventListener*>& listeners);

    std::vector<RefPtr<EventListener>> _listeners;  // in registration order
    std::vector<RefPtr<EventListener>> _toAdd;      // added during a dispatch
    int _dispatchDepth = 0;
    bool _enabled = true;
};

}  // namespace cocos2d
