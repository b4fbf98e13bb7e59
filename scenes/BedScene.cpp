#include "scenes/BedScene.h"

#include <memory>
#include <string>
#include <utility>

#include "scenes/HotSpots.h"
#include "scenes/MainScene.h"
#include "scenes/OkCancelDialog.h"
#include "scenes/Pictures.h"
#include "scenes/SceneWith.h"
#include "scenes/TimedMessage.h"
#include "state/BagItem.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;
using cocos2d::extension::Control;
using cocos2d::extension::ControlSlider;

namespace {

const Color4B kBackdropColor(30, 30, 30, 255);
const Vec2 kPillowCorner(323, 297);
const Vec2 kQuiltCorner(50, 147);
const Vec2 kNoteCorner(362, 297);

constexpr float kPromptFontSize = 34;
constexpr float kPromptHeight = 0.7f;
constexpr float kMostRest = 150;
// The dialog's items, each a tenth of the width off the centre, below the slider.
constexpr float kItemSpread = 0.1f;
constexpr float kItemsHeight = 0.4f;

constexpr float kNoteFontSize = 34;
constexpr float kNoteHold = 1.5f;
constexpr float kNoteFade = 0.8f;
constexpr float kNoteLinger = 0.2f;

}  // namespace

bool BedScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();

    addChild(LayerColor::create(kBackdropColor));
    addPictureAtCentre(this, "Bed.png");
    addPictureAtCorner(this, "Bed-zhentou.png", kPillowCorner, kPillowTag);
    addPictureAtCorner(this, "Bed-beizi.png", kQuiltCorner, kQuiltTag);

    // The exit sits on the bottom edge, the rest item right above it.
    const auto callback = guarded(CC_CALLBACK_1(BedScene::menuCallback, this));
    MenuItemFont* exit = MenuItemFont::create(ansiToUtf8("退出到房间"), callback);
    const float exitHeight = exit->getContentSize().height;
    exit->setPosition(visible.width / 2, exitHeight);
    exit->setTag(kBedExitItemTag);
    MenuItemFont* rest = MenuItemFont::create(ansiToUtf8("睡觉(补充精力)"), callback);
    rest->setPosition(visible.width / 2, exitHeight + rest->getContentSize().height);
    rest->setTag(kRestItemTag);
    Menu* menu = Menu::create(exit, rest, nullptr);
    menu->setPosition(Vec2::ZERO);
    menu->setAnchorPoint(Vec2::ZERO);
    addChild(menu);

    // The note comes before the pillow and the pillow before the quilt where they overlap.
    addHotSpots(this, {kNoteTag, kPillowTag, kQuiltTag},
                [this](Node* spot) { menuCallback(spot); });

    // Escape closes the earliest rest dialog, or else leaves the bed.
    bindKey(EventKeyboard::KeyCode::KEY_ESCAPE, {kRestCancelItemTag, kBedExitItemTag});
    // The pillow has a key of its own, named in the room's help.
    bindKey(EventKeyboard::KeyCode::KEY_MENU, {kPillowTag});
    return true;
}

void BedScene::menuCallback(Ref* sender) {
    switch (static_cast<Node*>(sender)->getTag()) {
        case kRestItemTag:
            openRestDialog();
            break;
        case kBedExitItemTag:
            Director::getInstance()->replaceScene(sceneWith(MainScene::create()));
            break;
        case kRestOkItemTag:
            // The earliest dialog still open, whichever OK was pressed.
            if (auto* slider = static_cast<ControlSlider*>(
                    getChildByTag(kRestDialogTag)->getChildByTag(kRestSliderTag))) {
                GameState::timeLeft -= slider->getValue();
            }
            removeChildByTag(kRestDialogTag, true);
            break;
        case kRestCancelItemTag:
            removeChildByTag(kRestDialogTag, true);
            break;
        case kNoteTag:
            takeNote(static_cast<Node*>(sender));
            break;
        case kPillowTag:
            static_cast<Node*>(sender)->removeFromParent();
            if (GameState::letterInBed) {
                addPictureAtCorner(this, "Bed-letter.png", kNoteCorner, kNoteTag);
            }
            break;
        case kQuiltTag:
            static_cast<Node*>(sender)->removeFromParent();
            break;
        default:
            break;
    }
}

void BedScene::sliderValueChanged(Ref* sender, Control::EventType) {
    auto* slider = static_cast<ControlSlider*>(sender);
    // The slider's own dialog: with dialogs stacked, the prompt under the moving thumb follows.
    if (auto* prompt = dynamic_cast<Label*>(slider->getParent()->getChildByTag(kRestPromptTag))) {
        prompt->setString(
            ansiToUtf8("使用多少时间来休息？\n  使用" + formatNumber(slider->getValue()) + "秒"));
    }
}

void BedScene::openRestDialog() {
    const Size visible = Director::getInstance()->getVisibleSize();

    LayerColor* dialog = createOkCancelDialog(kRestDialogTag);

    Label* prompt = Label::createWithSystemFont(ansiToUtf8("使用多少时间来休息？\n  使用 0 秒"),
                                                kTextFace, kPromptFontSize, Size::ZERO,
                                                TextHAlignment::LEFT, TextVAlignment::TOP);
    prompt->setPosition(visible.width / 2, visible.height * kPromptHeight);
    prompt->setTag(kRestPromptTag);
    dialog->addChild(prompt);

    ControlSlider* slider =
        ControlSlider::create(sheetPicture("sliderProgress.png"), sheetPicture("sliderTrack.png"),
                              sheetPicture("sliderThumb.png"));
    if (slider != nullptr) {
        slider->setPosition(visible.width / 2, visible.height / 2);
        slider->setMinimumValue(0);
        slider->setMaximumValue(kMostRest);
        slider->setValue(0);
        slider->setTag(kRestSliderTag);
        // Registered after the value is set, so building the dialog changes no text.
        slider->addTargetWithActionForControlEvents(
            this, cccontrol_selector(BedScene::sliderValueChanged),
            Control::EventType::VALUE_CHANGED);
    }

    const float itemsY = visible.height * kItemsHeight;
    Menu* menu = createOkCancelMenu(
        guarded(CC_CALLBACK_1(BedScene::menuCallback, this)),
        {kRestOkItemTag, kRestCancelItemTag, Vec2(visible.width * (0.5f - kItemSpread), itemsY),
         Vec2(visible.width * (0.5f + kItemSpread), itemsY)});

    dialog->addChild(slider);
    dialog->addChild(menu);
    addChild(dialog);
}

void BedScene::takeNote(Node* note) {
    GameState::letterInBed = false;
    note->removeFromParent();

    // On one line it would be wider than the window: it breaks after the comma.
    showTimedMessage(
        this,
        centredLabel(ansiToUtf8("你找到了一张纸条，\n在物品栏查看。"), kTextFace, kNoteFontSize),
        Sequence::create(DelayTime::create(kNoteHold), FadeOut::create(kNoteFade),
                         DelayTime::create(kNoteLinger), nullptr));

    auto item = std::make_unique<BagItem>();
    item->imageName = "Item-Text1.png";
    item->itemId = kNoteItemId;
    BagItem::addToBag(std::move(item));
}
