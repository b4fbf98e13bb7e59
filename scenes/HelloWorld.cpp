/*
 * Builds the title screen: the title picture, a credit line on the bottom edge, and one menu
 * holding a close item in the bottom-right corner and a start item. The menu and the start item
 * carry tags so that onStart can find the item again and put a particle burst on it. After the
 * press it waits kNameEntryDelay, then replaces the title with the name entry wrapped by
 * sceneWith. Closing ends the director.
 */
#include "scenes/HelloWorld.h"

#include "SimpleAudioEngine.h"
#include "scenes/Pictures.h"
#include "scenes/SceneWith.h"
#include "scenes/SoundEffect.h"
#include "scenes/StartScene.h"
#include "state/TextConvert.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

namespace {

constexpr float kCreditFontSize = 14;
constexpr int kBurstZOrder = 3;
constexpr float kNameEntryDelay = 2.0f;

}  // namespace

bool HelloWorld::init() {
    if (!Screen::init()) {
        return false;
    }
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();

    // A frame missing from the sheet gives no sprite; the buttons still work.
    addPictureAtCentre(this, "Start.png");

    LabelTTF* credit = LabelTTF::create(ansiToUtf8("密室小组 原创出品"), "Arial", kCreditFontSize,
                                        Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
    // The label's anchor is its centre, so adding half its height puts its bottom edge on the
    // view's bottom edge: a label 16 high sits at origin.y + 8.
    credit->setPosition(visible.width * 0.5f, origin.y + credit->getContentSize().height * 0.5f);
    addChild(credit);

    MenuItemImage* close = MenuItemImage::create();
    close->setNormalSpriteFrame(sheetFrame("CloseNormal.png"));
    close->setSelectedSpriteFrame(sheetFrame("CloseSelected.png"));
    close->setCallback(guarded(CC_CALLBACK_1(HelloWorld::onClose, this)));
    const Size closeSize = close->getContentSize();
    // With the default centre anchor, half the item's width and height bring its right and bottom
    // edges flush with the view's corner.
    close->setPosition(origin.x + visible.width - closeSize.width * 0.5f,
                       origin.y + closeSize.height * 0.5f);

    MenuItemImage* start = MenuItemImage::create();
    start->setNormalSpriteFrame(sheetFrame("Startgame.png"));
    start->setSelectedSpriteFrame(sheetFrame("Startgame.png"));
    start->setCallback(guarded(CC_CALLBACK_1(HelloWorld::onStart, this)));
    // Centred across the view at a fifth of its height: a view 640 high puts the item's centre at
    // y = 128.
    start->setPosition(origin.x + visible.width * 0.5f, static_cast<float>(visible.height * 0.2));
    start->setTag(kStartItemTag);

    Menu* menu = Menu::create(close, start, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);
    // onStart reaches the start item through this tag and then kStartItemTag, so both tags must
    // stay set.
    menu->setTag(kTitleMenuTag);

    SimpleAudioEngine::getInstance()->playBackgroundMusic("sound/startBG.wav", true);
    return true;
}

void HelloWorld::onClose(Ref*) {
    Director::getInstance()->end();
}

void HelloWorld::onStart(Ref*) {
    playSoundEffect("sound/blood.wav");

    // The menu sits at Vec2::ZERO, so the item's position in the menu is also its position on this
    // layer, and the burst lands on the item.
    Node* start = getChildByTag(kTitleMenuTag)->getChildByTag(kStartItemTag);
    ParticleSystemQuad* burst = ParticleSystemQuad::create("blood.plist");
    burst->setPosition(start->getPosition());
    // Z-order 3 draws the burst above the menu, which was added at 1.
    addChild(burst, kBurstZOrder);

    // Scheduling it again while it waits keeps the first press's countdown.
    scheduleOnce(schedule_selector(HelloWorld::goToNameEntry), kNameEntryDelay);
}

void HelloWorld::goToNameEntry(float) {
    // A replace, not a push: the title screen is not kept on the scene stack under the name entry.
    Director::getInstance()->replaceScene(sceneWith(StartScene::create()));
}
