#include "scenes/BaseScene.h"

#include <string>

#include "scenes/GameOverScene.h"
#include "scenes/ReadableText.h"
#include "scenes/SceneWith.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"
#include "state/SettingsStore.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;

namespace {

constexpr float kTickSeconds = 0.1f;
// Subtracted in double precision and rounded back to float, so the shown time drifts off exact
// tenths as the player has always seen it (56.7001 after 33 ticks).
constexpr double kTickDecrement = 0.1;

std::string countdownText() {
    return ansiToUtf8("倒计时 : " + formatNumber(GameState::timeLeft));
}

}  // namespace

bool BaseScene::init() {
    if (!Screen::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();

    Label* label = Label::createWithSystemFont(countdownText(), kTextFace, 24, Size::ZERO,
                                               TextHAlignment::LEFT, TextVAlignment::TOP);
    // The top edge touches the top of the window.
    label->setPosition(static_cast<float>(visible.width * 0.1),
                       visible.height - label->getContentSize().height);
    label->setAnchorPoint(Vec2(0, 0));
    // It sits over the room's dark walls and over the note's light paper alike.
    outlineOverPicture(label);
    label->setTag(kCountdownLabelTag);
    addChild(label, kCountdownLabelZOrder);

    schedule(schedule_selector(BaseScene::updateCountdown), kTickSeconds);
    return true;
}

void BaseScene::updateCountdown(float) {
    const ClockSpeed speed = SettingsStore::instance().settings().clockSpeed;
    // The half speed takes the same tenth every other tick, so the time shown runs through the
    // same numbers as at the normal speed, half as fast.
    ++ticks;
    if (speed == ClockSpeed::Normal || (speed == ClockSpeed::Half && ticks % 2 == 0)) {
        GameState::timeLeft = static_cast<float>(GameState::timeLeft - kTickDecrement);
    }
    // Practice: whatever the answers and the rest leave, the gas never comes.
    if (GameState::timeLeft < 0 && speed != ClockSpeed::Stopped) {
        Director* director = Director::getInstance();
        // A timed screen pushed over the room dies for the room too: the covered scenes leave
        // the stack with it, or every such death would strand one more room there for good.
        while (director->getSceneStack().size() > 1) {
            director->popScene();
        }
        director->replaceScene(sceneWith(GameOverScene::create()));
        return;
    }
    if (auto* label = dynamic_cast<Label*>(getChildByTag(kCountdownLabelTag))) {
        label->setString(countdownText());
    }
}
