/*
 * Base menu item: it keeps enabled and selected flags, reports each change through
 * Director::markChanged, and holds a call-back that activate runs with the item as the sender.
 */
#include "2d/MenuItem.h"

#include "base/Director.h"

namespace cocos2d {

MenuItem* MenuItem::create() {
    return create(ccMenuCallback());
}

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    auto* item = new MenuItem();
    // On success the item is autoreleased. On failure it is deleted and null is returned, as the
    // other create functions here do.
    if (item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate() {
    // A disabled item or an empty call-back makes activation do nothing.
    if (_enabled && _callback) {
        _callback(this);
    }
}

void MenuItem::selected() {
    _selected = true;
    Director::markChanged();
}

void MenuItem::unselected() {
    _selected = false;
    Director::markChanged();
}

void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
    Director::markChanged();
}

}  // namespace cocos2d
