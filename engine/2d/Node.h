// Base of the scene graph: transform, colour and opacity, children by z-order, lifecycle, timers,
// actions and listeners of one node. Leaves out rotation skew, 3D (Vec3, vertex z, cameras),
// names, user data, physics bodies, GL programs, the component container and the deprecated
// z-order aliases (setZOrder, getZOrder).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/AffineTransform.h"
#include "base/Ref.h"
#include "base/Types.h"

namespace cocos2d {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;
    virtual bool init();

    // --- transform (position and content size in the parent's units, origin bottom-left)
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    // Fractions of the content size: (0,0) bottom-left, (1,1) top-right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    // True: the node's origin, not its anchor, sits at the position (Layer, Scene, Menu).
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space, after scale and rotation.
    virtual Rect getBoundingBox() const;

    // --- colour and opacity; displayed values include the parent's when it cascades
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- tree
    // Keeps the child's tag and z; a null child or one that has a parent is refused and logged.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // First child with the tag in the current children order, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    ssize_t getChildrenCount() const { return static_cast<ssize_t>(_children.size()); }
    Node* getParent() const { return _parent; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    // Sorts the children by (z, arrival) if an add or reorder made that necessary.
    void sortAllChildren();
    // The children in the order the next draw will use, without reordering the node's list.
    std::vector<Node*> getChildrenInDrawOrder() const;
    // Stamp of the last add or reorder: the tie-break among equal z.
    unsigned int getOrderOfArrival() const { return _orderOfArrival; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

    // --- lifecycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of the whole subtree; listeners stay.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // --- timers (registered paused while the node is not running)
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay,
                      const std::string& key);
    void unschedule(const std::string& key);
    // All timers and the per-frame update; actions are untouched.
    void unscheduleAllSelectors();
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Whether update() would change nothing if it ran now (the screen may then sleep); a node
    // that overrides update() says so here, or counts as always busy.
    virtual bool isUpdateIdle() const { return false; }
    // Pause and resume this node's timers, actions and listeners (not its children's).
    void pause();
    void resume();

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    ssize_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // --- drawing: visit walks the subtree in draw order (z < 0, self, z >= 0)
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
    // Draws this node alone; nodeToWorld maps its own space to view coordinates.
    virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld);

    // --- the driver's dump line: class name, common fields, then the class's own fields
    std::string getDumpLine() const;
    // Class name without namespace.
    std::string getClassName() const;
    // Appends " key=value" fields of the subclass after the common ones.
    virtual void appendDumpFields(std::string& out) const;

    // Live nodes in the process (the driver's stats).
    static int liveCount();

protected:
    Node();

    // Called when the displayed colour or opacity changed, for classes that cache vertices.
    virtual void updateColor() {}

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    bool _ignoreAnchorPointForPosition = false;
    bool _visible = true;
    int _tag = INVALID_TAG;
    int _localZOrder = 0;
    unsigned int _orderOfArrival = 0;
    bool _reorderChildDirty = false;
    bool _running = false;

    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;

    std::vector<Node*> _children;  // retained
    Node* _parent = nullptr;       // weak

    Scheduler* _scheduler = nullptr;              // retained
    ActionManager* _actionManager = nullptr;      // retained
    EventDispatcher* _eventDispatcher = nullptr;  // retained

private:
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);
    void cascadeOpacityToChildren();
    void cascadeColorToChildren();
};

}  // namespace cocos2d
