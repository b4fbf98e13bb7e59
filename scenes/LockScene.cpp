/*
 * Builds the keyhole close-up: the lock picture, the keyhole as a mouse hot spot, and a back item
 * at the bottom centre. Every press, from the menu, the hot spot or the dialog, goes to
 * menuCallback and is dispatched on its tag. The keyhole reads GameState::keyHidden: while the key
 * is still hidden a short fading message appears; once it is taken, an ok/cancel dialog is added
 * whose use item replaces the scene with the ending and whose keep item removes a dialog by its
 * tag.
 */
#include "scenes/LockScene.h"

#include "scenes/GameWin.h"
#include "scenes/HotSpots.h"
#include "scenes/LoneItemMenu.h"
#include "scenes/OkCancelDialog.h"
#include "scenes/Pictures.h"
#include "scenes/ReadableText.h"
#include "scenes/SceneWith.h"
#include "scenes/TimedMessage.h"
#include "scenes/WindowScene.h"
#include "state/GameState.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;

namespace {

const Vec2 kKeyholeCorner(210, 276);
constexpr float kBackItemY = 50;

constexpr float kNoKeyFontSize = 34;
constexpr float kNoKeyHold = 0.4f;
constexpr float kNoKeyFade = 0.4f;

constexpr float kDialogFontSize = 25;
const Size kDialogTextBox(300, 100);
constexpr float kDialogTextRise = 30;
constexpr float kDialogItemDrop = 30;
constexpr float kDialogItemSpread = 50;

}  // namespace

bool LockScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();

    // A frame missing from the sheet gives no sprite; the rest of the screen still works.
    addPictureAtCentre(this, "Lock.png");
    // The keyhole picture takes kKeyholeTag so that the hot spot can find it among this layer's
    // children.
    addPictureAtCorner(this, "Lock_01.png", kKeyholeCorner, kKeyholeTag);

    // The hot spot hands over the keyhole sprite itself, so its tag 61 reaches the keyhole case of
    // menuCallback.
    addHotSpots(this, {kKeyholeTag}, [this](Node* spot) { menuCallback(spot); });

    MenuItemFont* back = MenuItemFont::create(
        ansiToUtf8("返回"), guarded(CC_CALLBACK_1(LockScene::menuCallback, this)));
    back->setTag(kLockBackItemTag);
    addChild(loneItemMenuAt(back, Vec2(visible.width / 2, kBackItemY)));

    // Escape keeps the key, or else goes back to the window.
    bindKey(EventKeyboard::KeyCode::KEY_ESCAPE, {kKeepKeyItemTag, kLockBackItemTag});
    return true;
}

void LockScene::menuCallback(Ref* sender) {
    switch (static_cast<Node*>(sender)->getTag()) {
        case kLockBackItemTag:
            // Replaced, not popped, so the window screen is built anew.
            Director::getInstance()->replaceScene(sceneWith(WindowScene::create()));
            break;
        case kUseKeyItemTag:
            Director::getInstance()->replaceScene(sceneWith(GameWin::create()));
            break;
        case kKeepKeyItemTag:
            // With true, the removed dialog's actions and scheduled callbacks are cleaned up with
            // it.
            removeChildByTag(kKeyDialogTag, true);
            break;
        case kKeyholeTag:
            // keyHidden stays true until the key is picked up in the room, which clears it.
            if (GameState::keyHidden) {
                showNoKeyMessage();
            } else {
                openKeyDialog();
            }
            break;
        default:
            break;
    }
}

void LockScene::showNoKeyMessage() {
    Label* message = centredLabel(ansiToUtf8("发现墙里竟然有钥匙孔，\n但是你没有钥匙。"), kTextFace,
                                  kNoKeyFontSize);
    // Over the keyhole's bright ring.
    outlineOverPicture(message);
    // About 0.8 s in all: 0.4 s held, then 0.4 s fading out.
    showTimedMessage(
        this, message,
        Sequence::create(DelayTime::create(kNoKeyHold), FadeOut::create(kNoKeyFade), nullptr));
}

void LockScene::openKeyDialog() {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre(visible.width / 2, visible.height / 2);

    // The tag lets the keep item remove this dialog again.
    LayerColor* dialog = createOkCancelDialog(kKeyDialogTag);
    addChild(dialog);

    Label* question = Label::createWithSystemFont(
        ansiToUtf8("发现墙里竟然有钥匙孔，用钥匙插进去试试？"), kTextFace, kDialogFontSize,
        kDialogTextBox, TextHAlignment::LEFT, TextVAlignment::TOP);
    // The question sits 30 above the centre and the two items 30 below it, 50 to either side: with
    // a centre at (240, 320) the text is at (240, 350), use at (190, 290) and keep at (290, 290).
    question->setPosition(centre + Vec2(0, kDialogTextRise));
    dialog->addChild(question);

    // The items take tags 16 and 17, which menuCallback reads as use and keep.
    Menu* menu = createOkCancelMenu(
        guarded(CC_CALLBACK_1(LockScene::menuCallback, this)),
        {kUseKeyItemTag, kKeepKeyItemTag, centre + Vec2(-kDialogItemSpread, -kDialogItemDrop),
         centre + Vec2(kDialogItemSpread, -kDialogItemDrop)});
    dialog->addChild(menu);
}
