/*
 * Builds the inventory screen. A grid sprite at the screen centre holds each slot's icon, with a
 * dimming layer, a back menu, and hot spots on the filled slots above it, all routed by tag into
 * menuCallback. A tap on the note or the key adds a black full-screen view tagged kItemViewTag
 * with its own back item tagged kItemViewBackTag. That back item removes a view by tag, while the
 * bag's own back item pops this scene. Opening views again stacks them, and each back press
 * removes one.
 */
#include "scenes/mybagScene.h"

#include <utility>
#include <vector>

#include "scenes/HotSpots.h"
#include "scenes/LoneItemMenu.h"
#include "scenes/Pictures.h"
#include "state/GameState.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;

namespace {

constexpr float kSlotSpacing = 109;
const Color4B kDimming(0, 0, 0, 100);
const Color4B kViewColor(0, 0, 0, 255);
constexpr float kNoteFontSize = 37;
constexpr float kKeyCaptionFontSize = 30;
constexpr float kKeyCaptionHeight = 200;
constexpr float kKeyCaptionDrop = 200;

const char* const kNoteText =
    "我到这里之后，以前的事情记不太清楚了，脑子也没以前好使了，电视上的问题不难但是我也答不对几"
    "题。还有几十秒我的计时器就要倒数完了，我想我应该不会是被关进这里的第一个，也不会是最后一个。"
    "我想应该是被下药了。\n如果真的有人看到这个字条，兄弟千万不要像我一样放弃生命。";

// A "返回" item centred on the bottom edge, alone in a menu at the origin.
Menu* backMenu(int tag, const ccMenuCallback& callback) {
    const Size visible = Director::getInstance()->getVisibleSize();
    MenuItemFont* back = MenuItemFont::create(ansiToUtf8("返回"), callback);
    back->setTag(tag);
    // The x is centred, and y is half the item's height so its bottom edge meets the screen
    // bottom; these are screen coordinates because the menu sits at the origin.
    back->setPosition(visible.width / 2, back->getContentSize().height / 2);
    return loneItemMenuAtOrigin(back);
}

}  // namespace

bool mybagScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();

    // An empty sprite acts as the grid's parent, and the icons are placed relative to it, so the
    // middle slot lands at the screen centre.
    Sprite* itemGrid = Sprite::create();
    itemGrid->setPosition(visible.width / 2, visible.height / 2);
    std::vector<int> filledSlots;
    for (int slot = 0; slot < kBagSlotCount; ++slot) {
        // This dereferences every slot, so each of the nine bagItems entries must hold an item,
        // with empty ones carrying id 0.
        const BagItem& item = *GameState::bagItems[slot];
        // A frame missing from the sheet leaves its slot blank.
        Sprite* picture = sheetPicture(item.imageName);
        if (!picture) {
            continue;
        }
        // For example, slot 5 is row 1, column 2, so its icon sits at (109, 0), right of centre;
        // slot 0 sits at (-109, 109), top left.
        const int row = slot / 3;
        const int column = slot % 3;
        // Using the item id as the tag lets menuCallback tell the note from the key; an empty slot
        // gets tag 0, which falls to the default case.
        picture->setTag(item.itemId);
        picture->setPosition(static_cast<float>(column - 1) * kSlotSpacing,
                             static_cast<float>(1 - row) * kSlotSpacing);
        itemGrid->addChild(picture);
        if (item.itemId != 0) {
            filledSlots.push_back(item.itemId);
        }
    }
    itemGrid->setTag(kItemGridTag);
    addChild(itemGrid);

    // The veil is added after the grid, so it draws over the icons.
    addChild(LayerColor::create(kDimming));
    addChild(backMenu(kBagBackItemTag, guarded(CC_CALLBACK_1(mybagScene::menuCallback, this))));

    // Any button released over a filled slot opens its view; views laid over the grid do not
    // block it. An empty slot is no hot spot.
    addHotSpots(this, itemGrid, std::move(filledSlots), [this](Node* slot) { menuCallback(slot); });
    bindKey(EventKeyboard::KeyCode::KEY_ESCAPE, {kItemViewBackTag, kBagBackItemTag});
    return true;
}

void mybagScene::menuCallback(Ref* sender) {
    switch (static_cast<Node*>(sender)->getTag()) {
        case kBagBackItemTag:
            // popScene returns to the scene underneath, the room that pushed the bag, with its
            // state as it was left.
            Director::getInstance()->popScene();
            break;
        case kNoteItemId:
            openNoteView();
            break;
        case kKeyItemId:
            openKeyView();
            break;
        case kItemViewBackTag:
            // Removes one child tagged as a view, with cleanup, so its actions and its back menu
            // go with it.
            removeChildByTag(kItemViewTag, true);
            break;
        default:
            break;
    }
}

LayerColor* mybagScene::openItemView() {
    // kViewColor is fully opaque black, so the view hides the grid and the veil beneath it.
    LayerColor* view = LayerColor::create(kViewColor);
    view->setTag(kItemViewTag);
    addChild(view);
    return view;
}

void mybagScene::openNoteView() {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre(visible.width / 2, visible.height / 2);
    LayerColor* view = openItemView();

    // The background goes in first so that the note text draws on top of it.
    addPictureAtCentre(view, "Item-TextBg.png");
    Label* note = Label::createWithSystemFont(
        ansiToUtf8(kNoteText), kTextFace, kNoteFontSize,
        Size(static_cast<float>(visible.width * 0.9), static_cast<float>(visible.height * 0.9)),
        TextHAlignment::LEFT, TextVAlignment::TOP);
    note->setPosition(centre);
    // The note text is black, drawn over the note's background picture.
    note->setColor(Color3B(0, 0, 0));
    view->addChild(note);
    view->addChild(
        backMenu(kItemViewBackTag, guarded(CC_CALLBACK_1(mybagScene::menuCallback, this))));
}

void mybagScene::openKeyView() {
    const Size visible = Director::getInstance()->getVisibleSize();
    LayerColor* view = openItemView();

    addPictureAtCentre(view, "Item-ItemBg.png");
    if (Sprite* key = sheetPicture("Item-Key-big.png")) {
        key->setPosition(visible.width / 2, static_cast<float>(visible.height * 0.7));
        view->addChild(key);
    }
    Label* caption = Label::createWithSystemFont(
        ansiToUtf8("一把不知道用途的钥匙"), kTextFace, kKeyCaptionFontSize,
        Size(static_cast<float>(visible.width * 0.7), kKeyCaptionHeight), TextHAlignment::LEFT,
        TextVAlignment::TOP);
    // The box is 200 high and top-aligned, so the text begins 100 above this point; on a 640-high
    // view the centre is at 120 and the text's top at 220.
    caption->setPosition(visible.width / 2, visible.height / 2 - kKeyCaptionDrop);
    view->addChild(caption);
    // Both views carry a back item with the same tag, so menuCallback closes either view the same
    // way.
    view->addChild(
        backMenu(kItemViewBackTag, guarded(CC_CALLBACK_1(mybagScene::menuCallback, this))));
}
