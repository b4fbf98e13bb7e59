#include "scenes/StoryScene.h"
#include "scenes/SceneWith.h"
#include "scenes/SoundEffect.h"

#include <string>

#include "SimpleAudioEngine.h"
#include "scenes/LoneItemMenu.h"
#include "scenes/MainScene.h"
#include "scenes/Pictures.h"
#include "state/GameState.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

namespace {

constexpr int32_t kTelevisionPage = 2;
constexpr int32_t kMaskedManPage = 3;
// Pages 5 to 11 play voice lines 1 to 7.
constexpr int32_t kFirstVoicePage = 5;
constexpr int32_t kVoiceLineOffset = 4;
constexpr int32_t kRoomPage = 12;

constexpr float kTextFontSize = 24;
// The masked man's longest speech would run to a fifth line at the normal size, off the bottom
// edge and under the next button; a little smaller it keeps to four lines, the last one short.
constexpr int32_t kLongSpeechPage = 10;
constexpr float kLongSpeechFontSize = 20;
constexpr float kTextY = 30;
constexpr int kPictureZOrder = 0;
constexpr int kTextZOrder = 1;
constexpr int kMenuZOrder = 2;
// The skip item stands in the top right corner, on the dark band above the television, far from
// the next button and the text at the bottom; in the text's face and size.
constexpr float kSkipRightMargin = 10;
constexpr float kSkipTopMargin = 3;

// Where the animated parts sit on their pictures, from the picture's bottom-left corner.
const Vec2 kTelevisionScreen(14, 439);
const Vec2 kMaskedMan(81, 249);
constexpr float kScreenFrameSeconds = 0.2f;
constexpr float kFlickerFrameSeconds = 0.1f;
constexpr float kMaskedManPause = 3.0f;
constexpr float kMaskedManSecondPause = 1.0f;

// The sprite keeps the last frame when the animation ends.
Animation* animationOf(std::initializer_list<std::string> frameNames, float frameSeconds) {
    Animation* animation = Animation::create();
    for (const std::string& name : frameNames) {
        animation->addSpriteFrame(sheetFrame(name));
    }
    animation->setDelayPerUnit(frameSeconds);
    animation->setRestoreOriginalFrame(false);
    return animation;
}

// The room with the television screen flickering on once; the screen keeps its last frame.
Node* televisionPicture() {
    Sprite* picture = sheetPicture("mishi2.png");
    if (!picture) {
        return nullptr;
    }
    Sprite* screen = Sprite::create();
    screen->setAnchorPoint(Vec2::ZERO);
    screen->setPosition(kTelevisionScreen);
    picture->addChild(screen);
    screen->runAction(Animate::create(
        animationOf({"TV1.png", "TV2.png", "TV3.png", "TV4.png"}, kScreenFrameSeconds)));
    return picture;
}

// The flickering television close-up, its frames and the masked man's blinking and speaking
// coming only from their animations.
Node* maskedManPicture() {
    Sprite* picture = Sprite::create();
    picture->runAction(RepeatForever::create(
        Animate::create(animationOf({"mishi3_A.png", "mishi3_B.png"}, kFlickerFrameSeconds))));

    Sprite* man = Sprite::create();
    man->setPosition(kMaskedMan);
    man->setAnchorPoint(Vec2::ZERO);
    man->runAction(RepeatForever::create(Sequence::create(
        Animate::create(animationOf({"men1_B.png", "men1_A.png"}, kFlickerFrameSeconds)),
        DelayTime::create(kMaskedManPause),
        Animate::create(animationOf({"men1_C.png", "men1_A.png"}, kFlickerFrameSeconds)),
        DelayTime::create(kMaskedManSecondPause), nullptr)));
    picture->addChild(man);
    return picture;
}

}  // namespace

bool StoryScene::init() {
    if (!Screen::init()) {
        return false;
    }
    page = 0;
    const Size visible = Director::getInstance()->getVisibleSize();

    // A frame missing from the sheet gives no sprite; the pages still turn.
    if (Sprite* picture = addPictureAtCentre(this, "mishi1.png")) {
        picture->setTag(kStoryPictureTag);
    }

    // The box hangs mostly below the window: the text starts 0.15 h above its centre.
    Label* text = Label::createWithSystemFont(
        GameState::storyLines[0], kTextFace, kTextFontSize,
        Size(static_cast<float>(visible.width * 0.8), static_cast<float>(visible.height * 0.3)),
        TextHAlignment::LEFT, TextVAlignment::TOP);
    text->setPosition(visible.width / 2, kTextY);
    text->setTag(kStoryTextTag);
    addChild(text, kTextZOrder);

    MenuItemImage* next = MenuItemImage::create();
    next->setNormalSpriteFrame(sheetFrame("next.png"));
    next->setSelectedSpriteFrame(sheetFrame("next.png"));
    next->setCallback(guarded([this](Ref*) { onNext(); }));
    addChild(loneItemMenuAt(next, Vec2(visible.width - next->getContentSize().width, kTextY)),
             kMenuZOrder);

    // The first narration of a run plays whole; a player who has heard it may skip the next.
    if (GameState::narrationTold) {
        addSkip(visible);
    }
    GameState::narrationTold = true;
    return true;
}

void StoryScene::addSkip(const Size& visible) {
    Label* caption =
        Label::createWithSystemFont(ansiToUtf8("跳过"), kTextFace, kTextFontSize, Size::ZERO,
                                    TextHAlignment::LEFT, TextVAlignment::TOP);
    MenuItemLabel* skip = MenuItemLabel::create(caption, guarded([this](Ref*) { onSkip(); }));
    skip->setAnchorPoint(Vec2(1, 1));
    skip->setTag(kSkipItemTag);
    addChild(loneItemMenuAt(
                 skip, Vec2(visible.width - kSkipRightMargin, visible.height - kSkipTopMargin)),
             kMenuZOrder);

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode key, Event*) {
        if (key == EventKeyboard::KeyCode::KEY_ESCAPE && takePress(PressKind::Item)) {
            onSkip();
        }
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void StoryScene::onSkip() {
    if (page >= kRoomPage) {
        return;
    }
    page = kRoomPage;
    enterRoom();
}

void StoryScene::enterRoom() {
    SimpleAudioEngine::getInstance()->stopAllEffects();
    Director::getInstance()->replaceScene(sceneWith(MainScene::create()));
}

void StoryScene::onNext() {
    // One room only: the first room of a game opens the help panel and pauses the director, so
    // the switch can wait a long paused frame, and a room built by a second press would find the
    // panel already shown and leave the game paused with no panel to continue from.
    if (page >= kRoomPage) {
        return;
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre(visible.width / 2, visible.height / 2);
    ++page;

    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    if (page == 1) {
        playSoundEffect("sound/yifu.ogg");
    } else if (page == kTelevisionPage || page == kMaskedManPage) {
        removeChildByTag(kStoryPictureTag);
        if (Node* picture = page == kTelevisionPage ? televisionPicture() : maskedManPicture()) {
            picture->setPosition(centre);
            picture->setTag(kStoryPictureTag);
            addChild(picture, kPictureZOrder);
        }
    } else if (page >= kFirstVoicePage && page < kRoomPage) {
        // Only one voice line at a time: pressing on cuts the one still playing.
        audio->stopAllEffects();
        playSoundEffect("sound/voice/duihua_" + std::to_string(page - kVoiceLineOffset) + ".mp3");
    }

    if (page >= kRoomPage) {
        enterRoom();
        return;
    }
    if (auto* text = dynamic_cast<Label*>(getChildByTag(kStoryTextTag))) {
        text->setSystemFontSize(page == kLongSpeechPage ? kLongSpeechFontSize : kTextFontSize);
        text->setString(GameState::storyLines[static_cast<size_t>(page)]);
    }
}
