#include "scenes/WindowScene.h"

#include <utility>
#include <vector>

#include "scenes/HotSpots.h"
#include "scenes/LockScene.h"
#include "scenes/MainScene.h"
#include "state/GameState.h"
#include "state/TextConvert.h"

USING_NS_CC;

namespace {

// The clickable parts of the wall picture, by their bottom-left corners; the hot spots are
// tested in this order.
struct Panel {
    const char* frameName;
    Vec2 corner;
    int tag;
};
const Panel kPanels[] = {
    {"mishi5_01.png", Vec2(51, 490), kFirstBarsTag},
    {"mishi5_02.png", Vec2(226, 453), kFirstBarsTag + 1},
    {"mishi5_03.png", Vec2(258, 449), kFirstBarsTag + 2},
    {"mishi5_04.png", Vec2(380, 427), kLastBarsTag},
    {"mishi5_05.png", Vec2(225, 71), kBlockedDoorTag},
    {"mishi5_06.png", Vec2(215, 240), kWayToKeyholeTag},
};

constexpr float kBackItemY = 50;
constexpr float kMessageFontSize = 30;
constexpr float kMessageHold = 0.4f;
constexpr float kMessageFade = 0.8f;
constexpr float kMessageLinger = 0.2f;

SpriteFrame* frame(const char* name) {
    return GameState::frameCache->getSpriteFrameByName(name);
}

}  // namespace

Scene* WindowScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(WindowScene::create());
    return scene;
}

bool WindowScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();

    // A frame missing from the sheet gives no sprite; the rest of the screen still works.
    if (Sprite* wall = Sprite::createWithSpriteFrame(frame("mishi5.png"))) {
        wall->setPosition(visible.width / 2, visible.height / 2);
        addChild(wall);
    }
    std::vector<int> spots;
    for (const Panel& panel : kPanels) {
        spots.push_back(panel.tag);
        Sprite* picture = Sprite::createWithSpriteFrame(frame(panel.frameName));
        if (picture == nullptr) {
            continue;
        }
        picture->setAnchorPoint(Vec2::ZERO);
        picture->setPosition(panel.corner);
        picture->setTag(panel.tag);
        addChild(picture);
    }

    MenuItemFont* back = MenuItemFont::create(
        ansiToUtf8("返回房间"), guarded(CC_CALLBACK_1(WindowScene::menuCallback, this)));
    back->setPosition(Vec2::ZERO);
    back->setTag(kWindowBackItemTag);
    Menu* menu = Menu::create(back, nullptr);
    menu->setPosition(visible.width / 2, kBackItemY);
    addChild(menu);

    addHotSpots(this, std::move(spots), [this](Node* spot) { menuCallback(spot); });
    return true;
}

void WindowScene::menuCallback(Ref* sender) {
    switch (static_cast<Node*>(sender)->getTag()) {
        case kFirstBarsTag:
        case kFirstBarsTag + 1:
        case kFirstBarsTag + 2:
        case kLastBarsTag:
            showMessage("栅栏很硬，根本拆不下来。");
            break;
        case kWindowBackItemTag: {
            Scene* scene = Scene::create();
            scene->addChild(MainScene::create());
            Director::getInstance()->replaceScene(scene);
            break;
        }
        case kBlockedDoorTag:
            showMessage("这原来是个门，被堵死了。");
            break;
        case kWayToKeyholeTag: {
            Scene* scene = Scene::create();
            scene->addChild(LockScene::create());
            Director::getInstance()->replaceScene(scene);
            break;
        }
        default:
            break;
    }
}

void WindowScene::showMessage(const char* text) {
    const Size visible = Director::getInstance()->getVisibleSize();
    Label* message =
        Label::createWithSystemFont(ansiToUtf8(text), "楷体", kMessageFontSize, Size::ZERO,
                                    TextHAlignment::LEFT, TextVAlignment::TOP);
    message->setPosition(visible.width / 2, visible.height / 2);
    message->runAction(Sequence::create(
        DelayTime::create(kMessageHold), FadeOut::create(kMessageFade),
        DelayTime::create(kMessageLinger),
        CallFuncN::create(message, callfuncN_selector(BaseScene::removeSender)), nullptr));
    addChild(message);
}
