/*
 * Keeps listeners in _listeners, each held by a RefPtr, and delivers an event by building a fresh
 * order for its listener type, then walking it with the routine for touches, mouse or keys.
 * _dispatchDepth counts open dispatches and input batches. While it is above zero, new listeners
 * wait in _toAdd and join the end of _listeners only when it falls back to zero, so a handler
 * never changes the list being walked. Removal takes effect at once: the dispatch keeps removed
 * listeners alive but skips them as unregistered.
 */
#include "base/EventDispatcher.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "2d/Scene.h"
#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventMouse.h"
#include "base/EventTouch.h"
#include "base/Log.h"
#include "base/Macros.h"

namespace cocos2d {

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::add(EventListener* listener) {
    // The flag is set even while the listener is queued, so a listener waiting in _toAdd refuses a
    // second add and can still be removed.
    listener->_registered = true;
    if (_dispatchDepth > 0) {
        _toAdd.emplace_back(listener);
    } else {
        _listeners.emplace_back(listener);
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (CC_MISUSED(!listener || !node || listener->_registered || !listener->checkAvailable(),
                   "EventDispatcher: listener not added (null, already registered or without "
                   "handler)")) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A scene-graph listener starts paused when its node is not yet running.
    listener->_paused = !node->isRunning();
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
    if (CC_MISUSED(
            !listener || fixedPriority == 0 || listener->_registered || !listener->checkAvailable(),
            "EventDispatcher: listener not added (null, priority 0, registered or no handler)")) {
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    add(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // The live list is searched first, then the queue, and only the first entry found is removed.
    for (auto* list : {&_listeners, &_toAdd}) {
        auto it = std::find(list->begin(), list->end(), listener);
        if (it != list->end()) {
            // Released last: the list and the listener are consistent by then.
            const RefPtr<EventListener> held = std::move(*it);
            list->erase(it);
            listener->_registered = false;
            listener->_node = nullptr;
            return;
        }
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    // Listeners are collected first because removeEventListener erases from the very lists walked
    // here.
    std::vector<EventListener*> doomed;
    for (auto* list : {&_listeners, &_toAdd}) {
        for (const RefPtr<EventListener>& listener : *list) {
            if (listener->_node == target) {
                doomed.push_back(listener.get());
            }
        }
    }
    for (EventListener* listener : doomed) {
        removeEventListener(listener);
    }
    if (recursive) {
        for (Node* child : target->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    // Removing from the back means no element is shifted by an erase. Queued listeners go first.
    while (!_toAdd.empty()) {
        removeEventListener(_toAdd.back().get());
    }
    while (!_listeners.empty()) {
        removeEventListener(_listeners.back().get());
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    // Pausing only sets a flag on the listener; isAvailable skips paused listeners both in
    // dispatch and in pressAreas.
    for (auto* list : {&_listeners, &_toAdd}) {
        for (const RefPtr<EventListener>& listener : *list) {
            if (listener->_node == target) {
                listener->_paused = true;
            }
        }
    }
    if (recursive) {
        for (Node* child : target->getChildren()) {
            pauseEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    for (auto* list : {&_listeners, &_toAdd}) {
        for (const RefPtr<EventListener>& listener : *list) {
            if (listener->_node == target) {
                listener->_paused = false;
            }
        }
    }
    if (recursive) {
        for (Node* child : target->getChildren()) {
            resumeEventListenersForTarget(child, true);
        }
    }
}

namespace {

// Numbers the nodes of the running scene in draw order (children below zero, the node, the
// rest), children in the order the next draw will use.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order) {
    // Example: a node N with children A (z -1) and B (z 0) is numbered in the order A, N, B, with
    // each subtree recursing the same way. A larger number means drawn later, that is, on top.
    const std::vector<Node*> children = node->getChildrenInDrawOrder();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order);
    }
    order[node] = static_cast<int>(order.size());
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order);
    }
}

bool isAvailable(const EventListener* listener) {
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

}  // namespace

std::vector<EventListener*> EventDispatcher::orderedListeners(int type) const {
    std::vector<EventListener*> below, graph, above;
    for (const RefPtr<EventListener>& held : _listeners) {
        EventListener* listener = held.get();
        // type holds an EventListener::Type value converted to int.
        if (static_cast<int>(listener->getType()) != type) {
            continue;
        }
        // Listeners are split by whether they have a node, not by priority. Fixed listeners below
        // zero go before the graph listeners, and the rest go after.
        if (listener->_node) {
            graph.push_back(listener);
        } else if (listener->_fixedPriority < 0) {
            below.push_back(listener);
        } else {
            above.push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    // Stable sorts keep registration order among equal priorities. Example: priorities registered
    // as 3, -5, -1 are heard in the order -5, -1, graph listeners, 3.
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);
    if (!graph.empty()) {
        std::unordered_map<const Node*, int> order;
        // The numbering is rebuilt on every call from the running scene's current draw order.
        if (Node* scene = Director::getInstance()->getRunningScene()) {
            numberInDrawOrder(scene, order);
        }
        // A node outside the running scene ranks -1, so its listeners follow every graph listener
        // whose node is in the scene.
        auto rank = [&order](const EventListener* l) {
            auto it = order.find(l->_node);
            return it == order.end() ? -1 : it->second;
        };
        // Higher rank comes first, so the node drawn last, on top, hears the event first.
        std::stable_sort(
            graph.begin(), graph.end(),
            [&rank](const EventListener* a, const EventListener* b) { return rank(a) > rank(b); });
    }
    below.insert(below.end(), graph.begin(), graph.end());
    below.insert(below.end(), above.begin(), above.end());
    return below;
}

std::vector<Rect> EventDispatcher::pressAreas() const {
    std::vector<Rect> areas;
    // Touch listeners contribute before mouse ones, and each appends its own rectangles through
    // its pressAreas callback.
    for (const auto type : {EventListener::Type::TOUCH_ONE_BY_ONE, EventListener::Type::MOUSE}) {
        for (const EventListener* listener : orderedListeners(static_cast<int>(type))) {
            if (isAvailable(listener) && listener->pressAreas) {
                listener->pressAreas(areas);
            }
        }
    }
    return areas;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) {
        return;
    }
    // Any event that is neither a touch nor a keyboard event is treated as mouse.
    EventListener::Type type = EventListener::Type::MOUSE;
    if (event->getType() == Event::Type::TOUCH) {
        type = EventListener::Type::TOUCH_ONE_BY_ONE;
    } else if (event->getType() == Event::Type::KEYBOARD) {
        type = EventListener::Type::KEYBOARD;
    }
    // The order is fixed when the dispatch starts, so listeners added by handlers are not heard
    // until a later event.
    const std::vector<EventListener*> listeners = orderedListeners(static_cast<int>(type));
    // Handlers may remove listeners (their own included): keep them alive for this dispatch.
    const std::vector<RefPtr<EventListener>> alive(listeners.begin(), listeners.end());
    // While the depth is above zero, add() queues new listeners into _toAdd.
    ++_dispatchDepth;
    switch (event->getType()) {
        case Event::Type::TOUCH:
            dispatchTouch(static_cast<EventTouch*>(event), listeners);
            break;
        case Event::Type::MOUSE:
            dispatchMouse(static_cast<EventMouse*>(event), listeners);
            break;
        case Event::Type::KEYBOARD:
            dispatchKeyboard(static_cast<EventKeyboard*>(event), listeners);
            break;
    }
    --_dispatchDepth;
    addQueuedListeners();
}

void EventDispatcher::endInputBatch() {
    // Pairs with beginInputBatch. Queued listeners join only once no dispatch or batch is still
    // open.
    --_dispatchDepth;
    addQueuedListeners();
}

void EventDispatcher::addQueuedListeners() {
    // Queued listeners join at the end in their own order, so among equal priorities they count as
    // the latest registered.
    if (_dispatchDepth == 0 && !_toAdd.empty()) {
        _listeners.insert(_listeners.end(), std::make_move_iterator(_toAdd.begin()),
                          std::make_move_iterator(_toAdd.end()));
        _toAdd.clear();
    }
}

void EventDispatcher::dispatchTouch(EventTouch* event,
                                    const std::vector<EventListener*>& listeners) {
    // Each touch of the event goes through the whole listener order on its own.
    for (Touch* touch : event->getTouches()) {
        for (EventListener* base : listeners) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            if (!isAvailable(listener)) {
                continue;
            }
            event->setCurrentTarget(listener->getAssociatedNode());
            auto& claimed = listener->_claimedTouches;
            // On BEGAN, each available listener is asked in turn until one claims the touch while
            // swallowing, or propagation is stopped. A claim is stored in the listener, and only
            // claimants hear the later phases of that touch.
            if (event->getEventCode() == EventTouch::EventCode::BEGAN) {
                // A listener that unregistered itself in its callback claims nothing.
                const bool claims =
                    listener->onTouchBegan(touch, event) && listener->isRegistered();
                if (claims) {
                    claimed.push_back(touch);
                }
                if ((claims && listener->isSwallowTouches()) || event->isStopped()) {
                    break;
                }
                continue;
            }
            auto it = std::find(claimed.begin(), claimed.end(), touch);
            if (it == claimed.end()) {
                continue;
            }
            switch (event->getEventCode()) {
                case EventTouch::EventCode::MOVED:
                    if (listener->onTouchMoved) {
                        listener->onTouchMoved(touch, event);
                    }
                    break;
                case EventTouch::EventCode::ENDED:
                    // The claim is dropped before the handler runs, so the touch is forgotten even
                    // if the handler unregisters the listener.
                    claimed.erase(it);
                    if (listener->onTouchEnded) {
                        listener->onTouchEnded(touch, event);
                    }
                    break;
                case EventTouch::EventCode::CANCELLED:
                    claimed.erase(it);
                    if (listener->onTouchCancelled) {
                        listener->onTouchCancelled(touch, event);
                    }
                    break;
                case EventTouch::EventCode::BEGAN:
                    break;
            }
            // A swallowing claimant hides the later phases of its touch from the listeners after
            // it.
            if (listener->isSwallowTouches() || event->isStopped()) {
                break;
            }
        }
    }
}

void EventDispatcher::dispatchMouse(EventMouse* event,
                                    const std::vector<EventListener*>& listeners) {
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerMouse*>(base);
        if (!isAvailable(listener)) {
            continue;
        }
        event->setCurrentTarget(listener->getAssociatedNode());
        const std::function<void(Event*)>* handler = nullptr;
        switch (event->getMouseEventType()) {
            case EventMouse::MouseEventType::MOUSE_DOWN:
                handler = &listener->onMouseDown;
                break;
            case EventMouse::MouseEventType::MOUSE_UP:
                handler = &listener->onMouseUp;
                break;
            case EventMouse::MouseEventType::MOUSE_MOVE:
                handler = &listener->onMouseMove;
                break;
            case EventMouse::MouseEventType::MOUSE_SCROLL:
                handler = &listener->onMouseScroll;
                break;
            case EventMouse::MouseEventType::MOUSE_NONE:
                break;
        }
        if (handler && *handler) {
            (*handler)(event);
        }
        // Mouse events have no swallowing: only stopPropagation ends the walk, even for
        // MOUSE_NONE, which picks no handler.
        if (event->isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event,
                                       const std::vector<EventListener*>& listeners) {
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!isAvailable(listener)) {
            continue;
        }
        event->setCurrentTarget(listener->getAssociatedNode());
        // Each listener gets exactly one callback: composition text first, then committed text,
        // then key press or release.
        if (event->isComposition()) {
            if (listener->onTextEditing) {
                listener->onTextEditing(event->getText(), event);
            }
        } else if (!event->getText().empty()) {
            if (listener->onTextInput) {
                listener->onTextInput(event->getText(), event);
            }
        } else if (event->isPressed()) {
            if (listener->onKeyPressed) {
                listener->onKeyPressed(event->getKeyCode(), event);
            }
        } else if (listener->onKeyReleased) {
            listener->onKeyReleased(event->getKeyCode(), event);
        }
        if (event->isStopped()) {
            break;
        }
    }
}

}  // namespace cocos2d
