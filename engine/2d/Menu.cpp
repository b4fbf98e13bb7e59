/*
 * A full-window layer that turns touches on its MenuItem children into selection and activation.
 * One touch is tracked at a time. onTouchBegan picks the topmost enabled, visible item under the
 * touch and enters TRACKING_TOUCH; moves reselect as the finger crosses items, and the end
 * activates whatever item is still selected. Removal and onExit clear the selection so that no
 * stale item pointer survives.
 */
#include "2d/Menu.h"

#include <cstdarg>

#include "2d/MenuItem.h"
#include "base/Director.h"
#include "base/Touch.h"

namespace cocos2d {

Menu* Menu::create() {
    return createWithArray({});
}

// The variadic list must end in a null pointer; the first null stops collection.
Menu* Menu::create(MenuItem* item, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    for (MenuItem* next = item; next; next = va_arg(args, MenuItem*)) {
        items.push_back(next);
    }
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    _enabled = true;
    const Size win = Director::getInstance()->getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    // With the anchor ignored, this puts the menu's origin at the window centre, so item positions
    // are relative to it.
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    for (MenuItem* item : items) {
        // Items get ascending z in argument order, so later items draw above earlier ones and win
        // touches where they overlap.
        addChild(item, z++);
    }
    _selectedItem = nullptr;
    _state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    addSwallowingTouchListener();
    return true;
}

bool Menu::takesTouches() const {
    if (!_visible || !_enabled) {
        return false;
    }
    // A hidden ancestor anywhere up the chain also stops touches, not just the menu's own
    // visibility.
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (_state != State::WAITING || !takesTouches()) {
        return false;
    }
    _selectedItem = getItemForTouch(touch);
    if (!_selectedItem) {
        // A miss returns false, so the touch is not claimed and reaches other listeners.
        return false;
    }
    _state = State::TRACKING_TOUCH;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    MenuItem* current = getItemForTouch(touch);
    // Sliding off an item unselects it; sliding onto another selects that one instead.
    if (current == _selectedItem) {
        return;
    }
    if (_selectedItem) {
        _selectedItem->unselected();
    }
    _selectedItem = current;
    if (_selectedItem) {
        _selectedItem->selected();
    }
}

void Menu::onTouchEnded(Touch*, Event*) {
    // The call-back may remove the item or the whole menu.
    retain();
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    _state = State::WAITING;
    // This is null when the finger ended off every item or the item was removed meanwhile, and
    // then nothing activates.
    if (item) {
        item->retain();
        // The item is unselected before activation and retained around it, so a callback that
        // removes it still runs on a live object.
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (_selectedItem) {
        _selectedItem->unselected();
        _selectedItem = nullptr;
    }
    _state = State::WAITING;
}

MenuItem* Menu::getItemForTouch(Touch* touch) const {
    const Vec2 location = touch->getLocation();
    const std::vector<Node*> children = getChildrenInDrawOrder();
    // The search runs back to front in draw order, so the topmost item gets the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // The hit test uses the item's own space, so its scale, rotation and parents are all
        // accounted for.
        const Vec2 local = item->convertToNodeSpace(location);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::appendPressAreas(std::vector<Rect>& areas) const {
    if (!takesTouches()) {
        return;
    }
    const std::vector<Node*> children = getChildrenInDrawOrder();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled()) {
            const Size& size = item->getContentSize();
            // Each item's box is mapped to world space; a rotated item yields its enclosing
            // rectangle.
            areas.push_back(RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                                     item->getNodeToWorldTransform()));
        }
    }
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child == _selectedItem) {
        // Clearing it keeps onTouchEnded from activating a removed item; the state returns to
        // WAITING there.
        _selectedItem = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    _selectedItem = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit() {
    // A touch cut off by leaving the scene is unselected, so the menu is waiting again when it
    // re-enters.
    if (_state == State::TRACKING_TOUCH) {
        if (_selectedItem) {
            _selectedItem->unselected();
            _selectedItem = nullptr;
        }
        _state = State::WAITING;
    }
    Layer::onExit();
}

}  // namespace cocos2d
