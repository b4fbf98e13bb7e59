/*
 * Shows one quiz entry and scores the answer. The constructor makes a retained font item for each
 * option that has text, tagged with its index. init lays out the picture, the question box, the
 * options in a column and the exit, all behind the screen's press guard. menuCallback compares the
 * pressed tag with the answer. answered then draws the next question, changes the shared time left
 * and replaces the scene with a new question screen that carries a floating feedback text.
 */
#include "scenes/QuestionScene.h"

#include "scenes/MainScene.h"
#include "scenes/Pictures.h"
#include "scenes/SceneWith.h"
#include "scenes/SoundEffect.h"
#include "scenes/TimedMessage.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"
#include "state/QuestionDraw.h"
#include "state/QuizLayout.h"
#include "state/QuizRules.h"
#include "state/TextConvert.h"

USING_NS_CC;
using namespace QuizLayout;

namespace {

const Color3B kInk(0, 0, 0);

// What an answer does, right or wrong.
struct Outcome {
    double change;
    const char* text;
    // The positive amount printed in the text; the sign is carried by change.
    double shown;
    Color3B color;
    const char* sound;
};

const Outcome kRight{kRightAnswerBonus, "答对奖励", kRightAnswerBonus, Color3B(20, 80, 200),
                     "sound/ring.wav"};
const Outcome kWrong{-kWrongAnswerPenalty, "答错！减", kWrongAnswerPenalty, Color3B(180, 20, 80),
                     "sound/error.wav"};

constexpr float kFeedbackFontSize = 50;
constexpr float kFeedbackShownSeconds = 0.5f;
constexpr float kFeedbackFadeSeconds = 0.2f;
constexpr float kFeedbackRise = 60;
constexpr float kFeedbackLingerSeconds = 0.6f;

// The next question is drawn first, so an empty library returns before either the time or the
// scene is touched.
void answered(const Outcome& outcome) {
    const QuizEntry* next = drawQuestion();
    if (!next) {
        log("QuestionScene: the question library is empty; the answer counts for nothing");
        return;
    }
    // The sum is taken in double and stored as float: a time left of 30 with a change of -5
    // becomes 25.
    GameState::timeLeft = static_cast<float>(GameState::timeLeft + outcome.change);

    QuestionScene* layer = QuestionScene::create(*next);
    Scene* scene = sceneWith(layer);

    Label* feedback = centredLabel(ansiToUtf8(outcome.text + formatNumber(outcome.shown) + "秒"),
                                   "华文琥珀", kFeedbackFontSize);
    // Its run set up below lasts about 1.3 seconds: 0.5 fading in, 0.2 fading out while rising 60,
    // and a 0.6 wait that closes the sequence handed to thenRemoved with the new layer.
    feedback->setColor(outcome.color);
    // Over the new screen, not in it: created opaque, the fade-in only keeps it in view for its
    // half second.
    feedback->runAction(thenRemoved(
        layer,
        Sequence::create(
            FadeIn::create(kFeedbackShownSeconds),
            Spawn::create(FadeOut::create(kFeedbackFadeSeconds),
                          MoveBy::create(kFeedbackFadeSeconds, Vec2(0, kFeedbackRise)), nullptr),
            DelayTime::create(kFeedbackLingerSeconds), nullptr)));
    scene->addChild(feedback);

    playSoundEffect(outcome.sound);
    Director::getInstance()->replaceScene(scene);
}

}  // namespace

// Made by hand rather than through CREATE_FUNC because the constructor needs the entry; a failed
// init deletes the layer and gives null.
QuestionScene* QuestionScene::create(const QuizEntry& entry) {
    auto* layer = new QuestionScene(entry);
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

QuestionScene::QuestionScene(const QuizEntry& entry)
    : picture(sheetPicture(entry.imageName)), answer(entry.answer), questionText(entry.text) {
    const auto callback = guarded(CC_CALLBACK_1(QuestionScene::menuCallback, this));
    for (size_t i = 0; i < entry.options.size(); ++i) {
        const std::string text = ansiToUtf8(entry.options[i]);
        // The engine makes no item of an empty text; the other options keep their indices.
        if (text.empty()) {
            log("QuestionScene: option %zu of the question has no text and is left out", i);
            continue;
        }
        MenuItemFont* item = MenuItemFont::create(text, callback);
        // The tag is the option's index in the entry, not the item's place: with option 1 empty,
        // the items carry tags 0, 2 and 3, so the answer still matches.
        item->setTag(static_cast<int>(i));
        // This retain keeps each item alive while it sits in the vector; the destructor does the
        // matching release.
        item->retain();
        optionItems.push_back(item);
    }
}

QuestionScene::~QuestionScene() {
    for (MenuItemFont* item : optionItems) {
        item->release();
    }
}

bool QuestionScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();

    if (picture) {
        picture->setPosition(visible.width / 2, visible.height / 2);
        picture->setScale(kPictureScale);
        addChild(picture);
    }

    Label* question = Label::createWithSystemFont(
        ansiToUtf8(questionText), kQuestionFont, kQuestionFontSize,
        Size(static_cast<float>(visible.width * kQuestionBoxWidthShare), kQuestionBoxHeight),
        TextHAlignment::LEFT, TextVAlignment::TOP);
    question->setAnchorPoint(Vec2(0, 0));
    question->setPosition(kQuestionX, kQuestionY);
    question->setColor(kInk);
    addChild(question);

    Menu* menu = Menu::create();
    menu->setPosition(visible.width / 2, kFirstOptionY);
    // Options run down from the menu's point: option i sits i spacings below the first.
    for (size_t i = 0; i < optionItems.size(); ++i) {
        // Subtracted from +0 so that the first option sits at 0, not -0.
        optionItems[i]->setPosition(0, 0.0f - kOptionSpacing * static_cast<float>(i));
        optionItems[i]->setColor(kInk);
        menu->addChild(optionItems[i]);
    }

    MenuItemFont* exit = MenuItemFont::create(
        ansiToUtf8("退出电视"), guarded(CC_CALLBACK_1(QuestionScene::menuCallback, this)));
    exit->setPosition(0, kExitOffsetY);
    exit->setTag(kExitTvTag);
    menu->addChild(exit);
    addChild(menu);

    bindKey(EventKeyboard::KeyCode::KEY_ESCAPE, {kExitTvTag});
    return true;
}

void QuestionScene::menuCallback(Ref* sender) {
    const int tag = static_cast<Node*>(sender)->getTag();
    if (tag == kExitTvTag) {
        Director::getInstance()->replaceScene(sceneWith(MainScene::create()));
    } else if (tag == answer) {
        onRightAnswer();
    } else {
        onWrongAnswer();
    }
}

void QuestionScene::onRightAnswer() {
    answered(kRight);
}

void QuestionScene::onWrongAnswer() {
    answered(kWrong);
}
