/*
 * Plays the gassing. init lays the room picture, smoke at both vents and a green veil at opacity
 * 5, starts the gas sounds, and schedules updateGas every 0.2 s. Each step raises gasLevel by 4
 * and the veil's opacity with it, reaching 201 after 49 steps. The step that starts at 153, the
 * first above 150, plays the death cry once. On the 50th step, about 10 s in, the level is no
 * longer below 200, so the message and the restart and quit items appear and the step unschedules
 * itself.
 */
#include "scenes/GameOverScene.h"

#include "SimpleAudioEngine.h"
#include "scenes/NewGame.h"
#include "scenes/Pictures.h"
#include "scenes/ReadableText.h"
#include "scenes/SceneWith.h"
#include "scenes/SoundEffect.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr int32_t kFirstLevel = 5;
constexpr int32_t kLevelStep = 4;
// Past this level the player dies; from the last level on the menu shows.
constexpr int32_t kDeathCryLevel = 150;
constexpr int32_t kLastLevel = 200;
// The two ventilation openings of the room picture.
const Vec2 kFirstVent(145, 511);
const Vec2 kSecondVent(330, 473);
// The veil's alpha starts at the first level, so before any step it matches gasLevel.
const Color4B kGasColor(85, 174, 100, kFirstLevel);
constexpr float kMessageFontSize = 34;
constexpr float kQuitItemOffsetY = -40;

}  // namespace

bool GameOverScene::init() {
    if (!Screen::init()) {
        return false;
    }
    // Guards the death cry in updateGas, so that it plays once per screen.
    deathSoundPlayed = false;

    // A frame missing from the sheet gives no sprite; the rest of the screen still works.
    addPictureAtCentre(this, "mishi5.png");

    for (const Vec2& vent : {kFirstVent, kSecondVent}) {
        ParticleSystemQuad* smoke = ParticleSystemQuad::create("smoke3.plist");
        smoke->setPosition(vent);
        addChild(smoke);
    }

    gasLevel = kFirstLevel;
    LayerColor* veil = LayerColor::create(kGasColor);
    addChild(veil);
    veil->setPosition(Vec2::ZERO);
    veil->setTag(kGasLayerTag);

    schedule(schedule_selector(GameOverScene::updateGas), kStepSeconds);

    playSoundEffect("sound/gas_open.wav");
    SimpleAudioEngine::getInstance()->playBackgroundMusic("sound/gas.wav", true);
    return true;
}

void GameOverScene::updateGas(float) {
    if (gasLevel > kDeathCryLevel && !deathSoundPlayed) {
        playSoundEffect("sound/dead2.wav");
        deathSoundPlayed = true;
    }
    if (gasLevel < kLastLevel) {
        gasLevel += kLevelStep;
        if (Node* veil = getChildByTag(kGasLayerTag)) {
            // gasLevel never passes 201 here, so the cast to uint8_t keeps its value.
            veil->setOpacity(static_cast<uint8_t>(gasLevel));
        }
        return;
    }

    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre(visible.width / 2, visible.height / 2);
    Label* message = Label::createWithSystemFont(
        ansiToUtf8("生死乃兵家常事,大侠请从头再来"), kTextFace, kMessageFontSize,
        Size(visible.width / 2, visible.height / 2), TextHAlignment::LEFT, TextVAlignment::TOP);
    message->setPosition(centre);
    outlineOverPicture(message);
    addChild(message);

    const auto callback = guarded(CC_CALLBACK_1(GameOverScene::menuCallback, this));
    MenuItemFont* restart = MenuItemFont::create(ansiToUtf8("从头再来"), callback);
    restart->setPosition(Vec2::ZERO);
    restart->setTag(kRestartItemTag);
    MenuItemFont* quit = MenuItemFont::create(ansiToUtf8("累觉不爱，放弃治疗"), callback);
    quit->setPosition(0, kQuitItemOffsetY);
    quit->setTag(kQuitItemTag);
    Menu* menu = Menu::create(restart, quit, nullptr);
    menu->setPosition(centre);
    addChild(menu);

    // Without this, every later step would add another message and menu.
    unschedule(schedule_selector(GameOverScene::updateGas));
}

void GameOverScene::menuCallback(Ref* sender) {
    switch (static_cast<Node*>(sender)->getTag()) {
        case kRestartItemTag:
            startNewGame();
            SimpleAudioEngine::getInstance()->playBackgroundMusic("sound/startBG.wav", false);
            break;
        case kQuitItemTag:
            // Ending the director ends the main loop that each entry point runs, and with it the
            // program.
            Director::getInstance()->end();
            break;
        default:
            break;
    }
}
