// A window-sized layer that turns touches into menu item activations: press picks the top-most
// visible, enabled item under the pointer, moves re-pick, release activates the item under it.
// Leaves out the align* layout helpers and the Vector-based constructors (std::vector instead).
#pragma once

#include <vector>

#include "2d/Layer.h"

namespace cocos2d {

class MenuItem;
class Touch;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // Items up to the first null get z 0, 1, 2... in argument order; end the list with nullptr.
    static Menu* create(MenuItem* item, ...) __attribute__((sentinel));
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);

    // A disabled menu ignores touches.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;

protected:
    Menu() = default;
    bool initWithArray(const std::vector<MenuItem*>& items);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    // The top-most visible, enabled item whose rectangle holds the touch (edges included).
    MenuItem* getItemForTouch(Touch* touch) const;
    // The rectangles of the items a touch could pick now, top-most first.
    void appendPressAreas(std::vector<Rect>& areas) const override;

private:
    // Visible, enabled, and under visible ancestors only.
    bool takesTouches() const;

    bool _enabled = false;
    State _state = State::WAITING;
    MenuItem* _selectedItem = nullptr;  // weak: a child
};

}  // namespace cocos2d
