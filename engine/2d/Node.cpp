/*
 * A scene-graph node with its own transform, colour and opacity, a list of retained children drawn
 * by z order, and an enter/exit lifecycle that pauses or resumes its timers, actions and
 * listeners. Each node retains the director's scheduler, action manager and event dispatcher for
 * its whole life, so a Director must exist before the first node is built. Children are stored in
 * insertion order and sorted lazily by z and then by arrival. Adding a child to a running parent
 * runs its onEnter; detaching runs onExit before cleanup and release.
 */
#include "2d/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "2d/Action.h"
#include "2d/ActionManager.h"
#include "base/Director.h"
#include "base/DumpFormat.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/Macros.h"
#include "base/Scheduler.h"

namespace cocos2d {

namespace {
// Counts nodes constructed minus nodes destroyed; liveCount reads it.
int s_liveNodes = 0;
// Shared by every parent. Each insert or reorder takes the next number, which breaks z ties so the
// later child draws on top.
unsigned int s_globalOrderOfArrival = 1;
}  // namespace

Node::Node() {
    ++s_liveNodes;
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
    // These are retained so the services outlive every node; the destructor releases them last.
    _scheduler->retain();
    _actionManager->retain();
    _eventDispatcher->retain();
}

Node::~Node() {
    --s_liveNodes;
    // Parent pointers are cleared before the release, so a child kept alive elsewhere does not
    // point back at this node.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    // Listeners registered for this node are removed with it.
    _eventDispatcher->removeEventListenersForTarget(this);
    // The scheduler holds no reference: a node destroyed without cleanup must not leave a
    // timer pointing at freed memory.
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->release();
    _actionManager->release();
    _scheduler->release();
}

Node* Node::create() {
    auto* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() {
    return true;
}

int Node::liveCount() {
    return s_liveNodes;
}

// --- transform

void Node::setPosition(const Vec2& position) {
    // Each setter in this section reports its change through Director::markChanged.
    _position = position;
    Director::markChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    Director::markChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    // Through the virtual getter: a label sizes itself lazily.
    const Size& size = getContentSize();
    // Example: anchor (0.5, 0.5) on a 100 x 50 node gives (50, 25).
    return Vec2(_anchorPoint.x * size.width, _anchorPoint.y * size.height);
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    Director::markChanged();
}

// A uniform scale goes through both per-axis setters, so an override of either one sees it.
void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    Director::markChanged();
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    Director::markChanged();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    Director::markChanged();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    Director::markChanged();
}

void Node::setVisible(bool visible) {
    _visible = visible;
    Director::markChanged();
}

AffineTransform Node::getNodeToParentTransform() const {
    // The angle is negated, so a positive angle in degrees turns the node clockwise in a y-up
    // space.
    const float radians = -_rotation * static_cast<float>(M_PI) / 180.0f;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    AffineTransform t;
    t.a = cosR * _scaleX;
    t.b = sinR * _scaleX;
    t.c = -sinR * _scaleY;
    t.d = cosR * _scaleY;
    // The anchor is the pivot of scale and rotation; it sits at the position unless the node
    // ignores it, then the unscaled origin does.
    const Vec2 pivot = getAnchorPointInPoints();
    Vec2 placed = _position;
    if (_ignoreAnchorPointForPosition) {
        placed += pivot;
    }
    // The translation maps the pivot onto placed. With pivot (50, 25), scale 2 and no rotation, tx
    // = x - 100 and ty = y - 50, so node point (50, 25) lands on the position.
    t.tx = placed.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = placed.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Composes outward through every ancestor up to the root, including the root's own transform.
    for (const Node* p = _parent; p; p = p->_parent) {
        t = AffineTransformConcat(t, p->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return AffineTransformInvert(getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return PointApplyAffineTransform(worldPoint, getWorldToNodeTransform());
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return PointApplyAffineTransform(nodePoint, getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Gives coordinates relative to the anchor point rather than the bottom-left corner.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    // The result is in the parent's space: the content rectangle passed through this node's own
    // transform only, as an axis-aligned box.
    return RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                    getNodeToParentTransform());
}

// --- colour and opacity

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    // With no parent, or a parent that does not cascade, the real value is shown unchanged.
    const bool inherit = _parent && _parent->isCascadeOpacityEnabled();
    updateDisplayedOpacity(inherit ? _parent->getDisplayedOpacity() : 255);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    const bool inherit = _parent && _parent->isCascadeColorEnabled();
    updateDisplayedColor(inherit ? _parent->getDisplayedColor() : Color3B::WHITE);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Integer product over 255. For example, real 128 under a parent at 128 shows 16384 / 255 =
    // 64.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    Director::markChanged();
    updateColor();
    // Goes down only while this node cascades; each child then applies its own flag further down.
    if (_cascadeOpacityEnabled) {
        cascadeOpacityToChildren();
    }
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor.r = static_cast<uint8_t>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<uint8_t>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<uint8_t>(_realColor.b * parentColor.b / 255);
    Director::markChanged();
    updateColor();
    if (_cascadeColorEnabled) {
        cascadeColorToChildren();
    }
}

void Node::cascadeOpacityToChildren() {
    for (Node* child : _children) {
        child->updateDisplayedOpacity(_displayedOpacity);
    }
}

void Node::cascadeColorToChildren() {
    for (Node* child : _children) {
        child->updateDisplayedColor(_displayedColor);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) {
        return;
    }
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        cascadeOpacityToChildren();
    } else {
        // Turning cascading off resets children to their own values, as if under a fully opaque
        // parent.
        for (Node* child : _children) {
            child->updateDisplayedOpacity(255);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) {
        return;
    }
    _cascadeColorEnabled = enabled;
    if (enabled) {
        cascadeColorToChildren();
    } else {
        for (Node* child : _children) {
            child->updateDisplayedColor(Color3B::WHITE);
        }
    }
}

// --- tree

void Node::addChild(Node* child) {
    // Keeps the child's own z and tag; a null child falls through to the overload that logs it.
    if (child) {
        addChild(child, child->_localZOrder, child->_tag);
    } else {
        addChild(child, 0, INVALID_TAG);
    }
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        // Logged once per process; later null children are dropped silently.
        static bool logged = false;
        if (!logged) {
            log("Node: a null child was not added");
            logged = true;
        }
        return;
    }
    if (CC_MISUSED(child->_parent, "Node: a child that already has a parent was not added")) {
        return;
    }
    // The tag is overwritten before insertion. The child then takes this node's displayed colour
    // and opacity where they cascade.
    child->_tag = tag;
    insertChild(child, localZOrder);
    if (_cascadeOpacityEnabled) {
        child->updateDisplayedOpacity(_displayedOpacity);
    }
    if (_cascadeColorEnabled) {
        child->updateDisplayedColor(_displayedColor);
    }
    // A child added to a running node enters at once, so its paused timers and actions resume.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    // Marks the list for re-sorting before the next visit. The retain here is undone in
    // detachChild or in the destructor.
    _reorderChildDirty = true;
    child->retain();
    _children.push_back(child);
    child->_localZOrder = z;
    child->_orderOfArrival = s_globalOrderOfArrival++;
    child->_parent = this;
    Director::markChanged();
}

Node* Node::getChildByTag(int tag) const {
    if (CC_MISUSED(tag == INVALID_TAG, "Node: getChildByTag with the invalid tag found nothing")) {
        return nullptr;
    }
    // Returns the first match in storage order, which matches draw order only once the list is
    // sorted.
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = _children[index];
    // Exit callbacks run before cleanup, so they still see the child's actions and timers.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit callbacks may have changed the list: find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    // If a callback already removed the child, it is not erased or released a second time.
    if (it == _children.end()) {
        return;
    }
    child->_parent = nullptr;
    _children.erase(it);
    // The parent pointer is cleared before the release, so a child kept alive elsewhere can be
    // added again.
    child->release();
    Director::markChanged();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (CC_MISUSED(tag == INVALID_TAG,
                   "Node: removeChildByTag with the invalid tag removed nothing")) {
        return;
    }
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Always detaches the front child and checks the size again, since exit callbacks may change
    // the list.
    while (!_children.empty()) {
        detachChild(0, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) {
        return;
    }
    _reorderChildDirty = true;
    // A fresh arrival number puts the child after its equal-z siblings.
    child->_orderOfArrival = s_globalOrderOfArrival++;
    child->_localZOrder = localZOrder;
    Director::markChanged();
}

void Node::setLocalZOrder(int z) {
    // Under a parent the change goes through reorderChild, so the list is marked for re-sorting.
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
        Director::markChanged();
    }
}

namespace {
bool drawsBefore(const Node* a, const Node* b) {
    // Orders strictly by z and then by arrival. Each arrival number is taken once, so the unstable
    // std::sort still yields a single order.
    return a->getLocalZOrder() < b->getLocalZOrder() ||
           (a->getLocalZOrder() == b->getLocalZOrder() &&
            a->getOrderOfArrival() < b->getOrderOfArrival());
}
}  // namespace

void Node::sortAllChildren() {
    // Sorting is deferred to the first visit after a change.
    if (!_reorderChildDirty) {
        return;
    }
    std::sort(_children.begin(), _children.end(), drawsBefore);
    _reorderChildDirty = false;
}

std::vector<Node*> Node::getChildrenInDrawOrder() const {
    // Returns a sorted copy; the stored list and the dirty flag stay as they are.
    std::vector<Node*> ordered = _children;
    if (_reorderChildDirty) {
        std::sort(ordered.begin(), ordered.end(), drawsBefore);
    }
    return ordered;
}

// --- lifecycle

namespace {
// Children may add siblings from their callbacks (those are visited too) or remove them: walk
// the live list by index, holding each child while it runs.
template <typename F>
void forEachChildSafely(const std::vector<Node*>& children, F f) {
    for (size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        child->retain();
        f(child);
        child->release();
    }
}
}  // namespace

void Node::onEnter() {
    forEachChildSafely(_children, [](Node* child) { child->onEnter(); });
    // Children enter first. This node then resumes its timers, actions and listeners, and is
    // marked running last.
    resume();
    _running = true;
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSafely(_children, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChildSafely(_children, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // The reverse of onEnter: this node pauses and stops running before its children exit.
    pause();
    _running = false;
    forEachChildSafely(_children, [](Node* child) { child->onExit(); });
}

void Node::cleanup() {
    // Stops this node's actions and timers, then recurses into the children; listeners are left to
    // the destructor.
    stopAllActions();
    unscheduleAllSelectors();
    forEachChildSafely(_children, [](Node* child) { child->cleanup(); });
}

// --- timers

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    // Interval 0 fires every frame. A node that is not yet running schedules the timer paused, and
    // the resume in onEnter starts it.
    _scheduler->schedule(selector, this, interval, Scheduler::REPEAT_FOREVER, 0, !_running);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // Interval 0 with repeat 0 gives a single call after the delay.
    _scheduler->schedule(selector, this, 0, 0, delay, !_running);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    _scheduler->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return _scheduler->isScheduled(selector, const_cast<Node*>(this));
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval,
                    const std::string& key) {
    // The key names this callback so that unschedule(key) can remove it.
    _scheduler->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay,
                        const std::string& key) {
    _scheduler->schedule(callback, this, 0, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) {
    _scheduler->unschedule(key, this);
}

void Node::unscheduleAllSelectors() {
    _scheduler->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // Runs the virtual update each frame at the given priority, starting paused while the node is
    // not running.
    _scheduler->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running,
                               [this] { return isUpdateIdle(); });
}

void Node::unscheduleUpdate() {
    _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::pause() {
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        // Logged on every call, unlike the once-only log for a null child.
        log("Node: runAction with a null action");
        return nullptr;
    }
    // The action is added paused while the node is not running, and onEnter resumes it.
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    _actionManager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return _actionManager->getActionByTag(tag, this);
}

ssize_t Node::getNumberOfRunningActions() const {
    return static_cast<ssize_t>(_actionManager->getNumberOfRunningActionsInTarget(this));
}

// --- drawing

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // A hidden node skips its whole subtree, children included.
    if (!_visible) {
        return;
    }
    sortAllChildren();
    const AffineTransform toWorld =
        AffineTransformConcat(getNodeToParentTransform(), parentToWorld);
    size_t i = 0;
    // Relies on the sort above: children with negative z come first and draw under this node,
    // while z 0 and up draw over it. For example, z -1, 0 and 2 visit -1, then draw this node,
    // then visit 0 and 2.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, toWorld);
    }
    draw(renderer, toWorld);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, toWorld);
    }
}

void Node::draw(Renderer*, const AffineTransform&) {}

// --- dump

std::string Node::getClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The buffer from __cxa_demangle is freed with std::free, and a failed demangle falls back to
    // the mangled name.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    const size_t colon = name.rfind("::");
    // Keeps the part after the last '::', so cocos2d::MenuItemLabel gives MenuItemLabel.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Node::appendDumpFields(std::string&) const {}

std::string Node::getDumpLine() const {
    using dump::number;
    std::string out = getClassName();
    const Size& size = getContentSize();
    out += " tag=" + std::to_string(_tag);
    out += " z=" + std::to_string(_localZOrder);
    out += " pos=(" + number(_position.x) + "," + number(_position.y) + ")";
    out += " anchor=(" + number(_anchorPoint.x) + "," + number(_anchorPoint.y) + ")";
    out += " size=(" + number(size.width) + "," + number(size.height) + ")";
    out += " scale=" + number(_scaleX);
    // Prints a single scale when both axes match, and x,y otherwise.
    if (_scaleX != _scaleY) {
        out += "," + number(_scaleY);
    }
    out += std::string(" visible=") + (_visible ? "1" : "0");
    out += " opacity=" + std::to_string(_realOpacity);
    out += " actions=" + std::to_string(getNumberOfRunningActions());
    const Rect box =
        RectApplyAffineTransform(Rect(0, 0, size.width, size.height), getNodeToWorldTransform());
    out += " box=(" + number(box.origin.x) + "," + number(box.origin.y) + "," +
           number(box.size.width) + "," + number(box.size.height) + ")";
    // Subclasses append their own fields last.
    appendDumpFields(out);
    return out;
}

}  // namespace cocos2d
