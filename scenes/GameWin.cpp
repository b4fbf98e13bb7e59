#include "scenes/GameWin.h"

#include <cmath>
#include <utility>

#include "SimpleAudioEngine.h"
#include "scenes/HelloWorld.h"
#include "scenes/LoneItemMenu.h"
#include "scenes/Pictures.h"
#include "scenes/ReadableText.h"
#include "scenes/SceneWith.h"
#include "scenes/SoundEffect.h"
#include "scenes/TimedMessage.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

namespace {

// The closing texts among the narration texts.
constexpr int32_t kFirstLine = 12;
constexpr int32_t kLastLine = 16;

constexpr float kSlabSeconds = 6.0f;
const Vec2 kSlabTravel(400, 0);
// Left edge of the wall that hides the slab's path.
constexpr float kFrontWallX = 409;

constexpr float kZoomDelay = 5.0f;
constexpr float kZoomSeconds = 4.0f;
constexpr float kZoomFactor = 2.0f;

// The narration timer: the first text at 5 s, the second 4.4 s later, then one every 4 s; the
// sixth call brings the replay item at 25.4 s.
constexpr float kFirstLineDelay = 5.0f;
constexpr float kSecondLineDelay = 4.4f;
constexpr float kLineInterval = 4.0f;

constexpr float kLineFontSize = 34;
constexpr float kLineFadeIn = 0.2f;
constexpr float kLineHold = 3.5f;
constexpr float kLineFadeOut = 0.7f;
constexpr int kReplayFontSize = 60;

// The escape's time and the best one come with the replay item, under it, in the texts' face:
// over the dark trees, clear of where the texts stood and of the item.
constexpr float kRecordFontSize = 28;
constexpr float kRecordTopY = 270;
constexpr float kRecordLineGap = 4;

// Seconds as the record shows them: to a tenth.
std::string tenths(float seconds) {
    return formatNumber(std::round(static_cast<double>(seconds) * 10) / 10);
}

// A picture of the sheet on the holder; a frame missing from the sheet leaves a gap.
Sprite* addPicture(Node* holder, const char* frameName, const Vec2& position) {
    Sprite* picture = sheetPicture(frameName);
    if (picture != nullptr) {
        picture->setPosition(position);
        holder->addChild(picture);
    }
    return picture;
}

}  // namespace

bool GameWin::init() {
    if (!Screen::init()) {
        return false;
    }
    lineIndex = kFirstLine;
    record = EscapeRecord::count(GameState::timeLeft);
    const Size visible = Director::getInstance()->getVisibleSize();

    // One holder for the four pictures, so that they zoom together about the window's centre.
    Sprite* holder = Sprite::create();
    holder->setPosition(visible.width / 2, visible.height / 2);
    addChild(holder);
    addPicture(holder, "Game_win_back.png", Vec2::ZERO);
    addPicture(holder, "Game_win_wall.png", Vec2::ZERO);
    if (Sprite* slab = addPicture(holder, "Game_win_door.png", Vec2::ZERO)) {
        slab->runAction(MoveBy::create(kSlabSeconds, kSlabTravel));
    }
    addPictureAtCorner(holder, "Game_win_wall2.png",
                       Vec2(kFrontWallX - visible.width / 2, -visible.height / 2),
                       Node::INVALID_TAG);
    holder->runAction(Sequence::create(DelayTime::create(kZoomDelay),
                                       ScaleBy::create(kZoomSeconds, kZoomFactor), nullptr));

    const auto nextLine = [this] {
        return CallFunc::create(CC_CALLBACK_0(GameWin::showNextLine, this));
    };
    runAction(Sequence::create(
        DelayTime::create(kFirstLineDelay), nextLine(), DelayTime::create(kSecondLineDelay),
        nextLine(), DelayTime::create(kLineInterval), nextLine(), DelayTime::create(kLineInterval),
        nextLine(), DelayTime::create(kLineInterval), nextLine(), DelayTime::create(kLineInterval),
        nextLine(), nullptr));

    playSoundEffect("sound/Rock.wav");
    SimpleAudioEngine::getInstance()->stopBackgroundMusic(false);

    // Everything here runs on actions, which a paused director would hold for ever.
    Director::getInstance()->resume();
    return true;
}

void GameWin::showNextLine() {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 centre(visible.width / 2, visible.height / 2);

    if (lineIndex > kLastLine) {
        MenuItemFont::setFontSize(kReplayFontSize);
        MenuItemFont* replay = MenuItemFont::create(
            ansiToUtf8("重玩"), guarded(CC_CALLBACK_1(GameWin::menuCallback, this)));
        replay->setPosition(centre);
        replay->setTag(kReplayItemTag);
        showRecord();
        addChild(loneItemMenuAtOrigin(replay));
        return;
    }

    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    if (lineIndex == kFirstLine) {
        audio->playBackgroundMusic("sound/GameWinBG.mp3", true);
    } else if (lineIndex == kFirstLine + 1) {
        playSoundEffect("sound/GameWinEff.wav", true);
    }

    Label* line = centredLabel(GameState::storyLines[lineIndex], kTextFace, kLineFontSize,
                               Size(visible.width, visible.height / 3));
    // A fade-in starts from the current opacity: from transparent, the text rises into view.
    line->setOpacity(0);
    outlineOverPicture(line);
    showTimedMessage(this, line,
                     Sequence::create(FadeIn::create(kLineFadeIn), DelayTime::create(kLineHold),
                                      FadeOut::create(kLineFadeOut), nullptr));
    ++lineIndex;
}

void GameWin::showRecord() {
    const Size visible = Director::getInstance()->getVisibleSize();
    const std::string thisOne =
        "本次剩余 : " + tenths(record.timeLeft) + "秒" + (record.practice ? "（练习，不计）" : "");
    const std::string best = "最佳纪录 : " + (record.best ? tenths(*record.best) + "秒" : "暂无");
    // One holder for the two lines: the record, apart from the closing texts.
    Node* holder = Node::create();
    holder->setTag(kRecordTag);
    float top = kRecordTopY;
    for (const auto& [text, tag] :
         {std::pair(thisOne, kThisEscapeTag), std::pair(best, kBestTag)}) {
        Label* line =
            Label::createWithSystemFont(ansiToUtf8(text), kTextFace, kRecordFontSize, Size::ZERO,
                                        TextHAlignment::LEFT, TextVAlignment::TOP);
        line->setPosition(visible.width / 2, top - line->getContentSize().height / 2);
        line->setTag(tag);
        // Rises into view as the texts did.
        line->setOpacity(0);
        line->runAction(FadeIn::create(kLineFadeIn));
        holder->addChild(line);
        top -= line->getContentSize().height + kRecordLineGap;
    }
    addChild(holder);
}

void GameWin::menuCallback(Ref* sender) {
    switch (static_cast<Node*>(sender)->getTag()) {
        case kReplayItemTag: {
            resetGameState();
            SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
            audio->playBackgroundMusic("sound/startBG.wav", true);
            audio->stopAllEffects();
            Director::getInstance()->replaceScene(sceneWith(HelloWorld::create()));
            break;
        }
        default:
            break;
    }
}
