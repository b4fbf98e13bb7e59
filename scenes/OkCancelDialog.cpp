/*
 * Builds a confirm question in two parts: a half-transparent black layer tagged for closing, and a
 * menu of two font items that share one callback and are told apart by their tags.
 */
#include "scenes/OkCancelDialog.h"

#include "state/TextConvert.h"

USING_NS_CC;

namespace {

const Color4B kDialogColor(0, 0, 0, 150);

MenuItemFont* itemAt(const char* gbkText, const ccMenuCallback& onPress, int tag, const Vec2& at) {
    MenuItemFont* item = MenuItemFont::create(ansiToUtf8(gbkText), onPress);
    item->setTag(tag);
    item->setPosition(at);
    return item;
}

}  // namespace

LayerColor* createOkCancelDialog(int dialogTag) {
    LayerColor* dialog = LayerColor::create(kDialogColor);
    dialog->setTag(dialogTag);
    return dialog;
}

Menu* createOkCancelMenu(const ccMenuCallback& onPress, const OkCancelItems& items) {
    Menu* menu = Menu::create(itemAt("确定", onPress, items.okTag, items.okAt),
                              itemAt("取消", onPress, items.cancelTag, items.cancelAt), nullptr);
    // With the menu at the origin and a zero anchor, okAt and cancelAt count from the origin of
    // the menu's parent.
    menu->setPosition(Vec2::ZERO);
    menu->setAnchorPoint(Vec2::ZERO);
    return menu;
}
