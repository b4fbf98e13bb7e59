#include "scenes/StartScene.h"
#include "scenes/SoundEffect.h"

#include "extensions/cocos-ext.h"
#include "scenes/FilesWait.h"
#include "scenes/Pictures.h"
#include "scenes/SceneWith.h"
#include "scenes/StoryScene.h"
#include "state/TextConvert.h"

USING_NS_CC;
using extension::EditBox;
using extension::Scale9Sprite;

namespace {

const Size kEditBoxSize(300, 150);
constexpr int kNameFontSize = 36;
constexpr float kEditBoxScale = 0.8f;
constexpr float kStartItemScale = 3.0f;
const Color3B kRed(255, 0, 0);
constexpr int kMenuZOrder = 3;
constexpr int kBurstZOrder = 3;
constexpr float kStoryDelay = 1.0f;

}  // namespace

bool StartScene::init() {
    if (!Screen::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 plate(visible.width * 0.5f, static_cast<float>(visible.height * 0.67));

    // A frame missing from the sheet gives no sprite; the field and the button still work.
    addPictureAtCentre(this, "InserName_BG.png");
    // The plate is the field's look: the edit box itself draws no background.
    if (Sprite* field = sheetPicture("InserName_edit.png")) {
        field->setPosition(plate);
        addChild(field);
    }

    EditBox* name = EditBox::create(kEditBoxSize, Scale9Sprite::create(), nullptr, nullptr);
    name->setPosition(plate);
    name->setFont("黑体", kNameFontSize);
    name->setFontColor(kRed);
    name->setInputMode(EditBox::InputMode::ANY);
    name->setTag(kNameEditBoxTag);
    name->setScale(kEditBoxScale);
    addChild(name);

    MenuItemFont* start =
        MenuItemFont::create(ansiToUtf8("开始"), guarded(CC_CALLBACK_1(StartScene::onStart, this)));
    start->setPosition(Vec2::ZERO);
    start->setScale(kStartItemScale);
    start->setColor(kRed);

    Menu* menu = Menu::create(start, nullptr);
    menu->setPosition(visible.width * 0.5f, static_cast<float>(visible.height * 0.3));
    addChild(menu, kMenuZOrder);
    menu->setTag(kStartMenuTag);
    start->setTag(kStartItemTag);
    return true;
}

void StartScene::onStart(Ref*) {
    playSoundEffect("sound/blood.wav");

    ParticleSystemQuad* burst = ParticleSystemQuad::create("blood.plist");
    burst->setPosition(getChildByTag(kStartMenuTag)->getPosition());
    addChild(burst, kBurstZOrder);

    // Scheduling it again while it waits keeps the first press's countdown.
    scheduleOnce(schedule_selector(StartScene::goToStory), kStoryDelay);
}

void StartScene::goToStory(float) {
    // The narration's voices and pictures come in the background while the title is up.
    afterFilesArrive(
        this, [] { Director::getInstance()->replaceScene(sceneWith(StoryScene::create())); });
}
