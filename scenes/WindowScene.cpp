/*
 * Builds the screen of the wall behind the window. It lays out the backdrop, six panel pictures
 * placed by their corners and tagged, a back item, and hot spots over the panels. Both the hot
 * spots and the back item end in menuCallback, which acts on the sender's tag. The four bar tags
 * and the door tag show a fading message, while the back tag and the keyhole tag replace the
 * scene.
 */
#include "scenes/WindowScene.h"

#include <utility>
#include <vector>

#include "scenes/HotSpots.h"
#include "scenes/LockScene.h"
#include "scenes/LoneItemMenu.h"
#include "scenes/MainScene.h"
#include "scenes/Pictures.h"
#include "scenes/SceneWith.h"
#include "scenes/TimedMessage.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;

namespace {

// The clickable parts of the wall picture, by their bottom-left corners; the hot spots are
// tested in this order.
struct Panel {
    // Sprite frame name in the sheet.
    const char* frameName;
    Vec2 corner;
    // Serves as both the picture's tag and the hot spot's id, and it is the case that menuCallback
    // answers.
    int tag;
};
// The four bars take consecutive tags starting at kFirstBarsTag, so menuCallback's four bar cases
// must stay in step with this table.
const Panel kPanels[] = {
    {"mishi5_01.png", Vec2(51, 490), WindowScene::kFirstBarsTag},
    {"mishi5_02.png", Vec2(226, 453), WindowScene::kFirstBarsTag + 1},
    {"mishi5_03.png", Vec2(258, 449), WindowScene::kFirstBarsTag + 2},
    {"mishi5_04.png", Vec2(380, 427), WindowScene::kLastBarsTag},
    {"mishi5_05.png", Vec2(225, 71), WindowScene::kBlockedDoorTag},
    {"mishi5_06.png", Vec2(215, 240), WindowScene::kWayToKeyholeTag},
};

constexpr float kBackItemY = 50;
constexpr float kMessageFontSize = 30;
// The message holds for 0.4 s, fades for 0.8 s, then waits 0.2 s while invisible before it is
// removed, 1.4 s in all.
constexpr float kMessageHold = 0.4f;
constexpr float kMessageFade = 0.8f;
constexpr float kMessageLinger = 0.2f;

}  // namespace

bool WindowScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();

    // A frame missing from the sheet gives no sprite; the rest of the screen still works.
    addPictureAtCentre(this, "mishi5.png");
    // Collects each panel's tag in table order as the hot spot list for addHotSpots.
    std::vector<int> spots;
    for (const Panel& panel : kPanels) {
        spots.push_back(panel.tag);
        addPictureAtCorner(this, panel.frameName, panel.corner, panel.tag);
    }

    MenuItemFont* back = MenuItemFont::create(
        ansiToUtf8("返回房间"), guarded(CC_CALLBACK_1(WindowScene::menuCallback, this)));
    back->setTag(kWindowBackItemTag);
    addChild(loneItemMenuAt(back, Vec2(visible.width / 2, kBackItemY)));

    // A hit passes the panel's node to menuCallback, where its tag picks the case, the same path
    // the back item takes.
    addHotSpots(this, std::move(spots), [this](Node* spot) { menuCallback(spot); });
    bindKey(EventKeyboard::KeyCode::KEY_ESCAPE, {kWindowBackItemTag});
    return true;
}

void WindowScene::menuCallback(Ref* sender) {
    // Both callers pass a Node, either the back item or a hot spot's node, and the cast depends on
    // that.
    switch (static_cast<Node*>(sender)->getTag()) {
        case kFirstBarsTag:
        case kFirstBarsTag + 1:
        case kFirstBarsTag + 2:
        case kLastBarsTag:
            showMessage("栅栏很硬，根本拆不下来。");
            break;
        case kWindowBackItemTag:
            // Each return builds a fresh MainScene instead of going back to an earlier one.
            Director::getInstance()->replaceScene(sceneWith(MainScene::create()));
            break;
        case kBlockedDoorTag:
            showMessage("这原来是个门，被堵死了。");
            break;
        case kWayToKeyholeTag:
            Director::getInstance()->replaceScene(sceneWith(LockScene::create()));
            break;
        default:
            break;
    }
}

void WindowScene::showMessage(const char* text) {
    showTimedMessage(
        this, centredLabel(ansiToUtf8(text), kTextFace, kMessageFontSize),
        Sequence::create(DelayTime::create(kMessageHold), FadeOut::create(kMessageFade),
                         DelayTime::create(kMessageLinger), nullptr));
}
