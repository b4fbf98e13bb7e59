/*
 * Wraps a single item in a menu, either moving the whole menu to a point or leaving the item where
 * it already stands.
 */
#include "scenes/LoneItemMenu.h"

USING_NS_CC;

Menu* loneItemMenuAt(MenuItem* item, const Vec2& point) {
    item->setPosition(Vec2::ZERO);
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(point);
    return menu;
}

Menu* loneItemMenuAtOrigin(MenuItem* item) {
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(Vec2::ZERO);
    menu->setAnchorPoint(Vec2::ZERO);
    return menu;
}
