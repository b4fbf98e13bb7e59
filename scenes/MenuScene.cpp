#include "scenes/MenuScene.h"

#include <algorithm>
#include <vector>

#include "SimpleAudioEngine.h"
#include "scenes/NewGame.h"
#include "scenes/Pictures.h"
#include "scenes/SceneWith.h"
#include "scenes/StoryScene.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;
using extension::Control;
using extension::ControlSlider;

namespace {

constexpr float kEffectsSliderY = 40;
constexpr float kMusicSliderY = 120;
constexpr float kLabelFontSize = 24;
// The items hang from just below the top edge, one under the other.
constexpr float kMenuTopMargin = 20;
constexpr float kItemSpacing = 35;

// The clock's choices stand in a row above the two sliders, a slider's step higher, with their
// caption above them as each slider has.
constexpr float kClockRowY = 200;
constexpr float kClockChoiceGap = 36;
// The choice in effect is bright, the others dimmed: told apart by lightness, not by hue alone.
const Color3B kChosenColor(255, 214, 64);
const Color3B kOtherColor(150, 150, 150);

const struct {
    int tag;
    ClockSpeed speed;
    const char* text;
} kClockChoices[] = {{MenuScene::kClockNormalItemTag, ClockSpeed::Normal, "正常"},
                     {MenuScene::kClockHalfItemTag, ClockSpeed::Half, "半速"},
                     {MenuScene::kClockStoppedItemTag, ClockSpeed::Stopped, "停止（练习）"}};

}  // namespace

bool MenuScene::init() {
    if (!Screen::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();

    const struct {
        int tag;
        float y;
        const char* title;
        float volume;
    } sliders[] = {{kEffectsSliderTag, kEffectsSliderY, "音效", audio->getEffectsVolume()},
                   {kMusicSliderTag, kMusicSliderY, "背景音乐", audio->getBackgroundMusicVolume()}};
    for (const auto& entry : sliders) {
        // The caption stands right above its slider, clear of the track and the thumb.
        float sliderTop = entry.y;
        // A frame missing from the sheet gives no slider; the items still work.
        if (ControlSlider* slider = ControlSlider::create(sheetPicture("sliderProgress.png"),
                                                          sheetPicture("sliderTrack.png"),
                                                          sheetPicture("sliderThumb.png"))) {
            slider->setPosition(visible.width / 2, entry.y);
            sliderTop += slider->getContentSize().height / 2;
            slider->setMinimumValue(0);
            slider->setMaximumValue(1);
            // The volume in effect, as it was kept from run to run.
            slider->setValue(entry.volume);
            slider->setTag(entry.tag);
            // Registered after the value is set, so that opening the menu changes no volume.
            slider->addTargetWithActionForControlEvents(
                this, cccontrol_selector(MenuScene::sliderValueChanged),
                Control::EventType::VALUE_CHANGED);
            addChild(slider);
        }
        Label* title =
            Label::createWithSystemFont(ansiToUtf8(entry.title), kTextFace, kLabelFontSize,
                                        Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
        title->setPosition(visible.width / 2, sliderTop + title->getContentSize().height / 2);
        addChild(title);
    }

    const auto callback = guarded(CC_CALLBACK_1(MenuScene::menuCallback, this));
    const struct {
        int tag;
        const char* text;
    } items[] = {{kPauseBackItemTag, "返回游戏"},
                 {kPauseRestartItemTag, "重新开始"},
                 {kPauseQuitItemTag, "退出游戏"}};
    std::vector<MenuItem*> menuItems;
    float y = 0;
    for (const auto& entry : items) {
        MenuItemFont* item = MenuItemFont::create(ansiToUtf8(entry.text), callback);
        item->setPosition(0, y);
        item->setTag(entry.tag);
        menuItems.push_back(item);
        y -= kItemSpacing;
    }
    Menu* menu = Menu::createWithArray(menuItems);
    menu->setPosition(visible.width / 2, visible.height - kMenuTopMargin);
    addChild(menu);

    addClockChoices(callback);

    bindKey(EventKeyboard::KeyCode::KEY_ESCAPE, {kPauseBackItemTag});
    return true;
}

void MenuScene::addClockChoices(const ccMenuCallback& callback) {
    const Size visible = Director::getInstance()->getVisibleSize();
    std::vector<MenuItem*> choices;
    float rowWidth = -kClockChoiceGap;
    for (const auto& entry : kClockChoices) {
        MenuItemFont* item = MenuItemFont::create(ansiToUtf8(entry.text), callback);
        item->setTag(entry.tag);
        rowWidth += item->getContentSize().width + kClockChoiceGap;
        choices.push_back(item);
    }
    // Centred as a whole, each choice's width as its text needs.
    float left = (visible.width - rowWidth) / 2;
    float rowTop = kClockRowY;
    for (MenuItem* item : choices) {
        const Size size = item->getContentSize();
        item->setPosition(left + size.width / 2, kClockRowY);
        left += size.width + kClockChoiceGap;
        rowTop = std::max(rowTop, kClockRowY + size.height / 2);
    }
    Menu* row = Menu::createWithArray(choices);
    row->setPosition(Vec2::ZERO);
    row->setTag(kClockRowTag);
    addChild(row);
    showClockSpeed();

    Label* title =
        Label::createWithSystemFont(ansiToUtf8("时钟速度"), kTextFace, kLabelFontSize, Size::ZERO,
                                    TextHAlignment::LEFT, TextVAlignment::TOP);
    title->setPosition(visible.width / 2, rowTop + title->getContentSize().height / 2);
    addChild(title);
}

void MenuScene::showClockSpeed() {
    Node* row = getChildByTag(kClockRowTag);
    if (row == nullptr) {
        return;
    }
    const ClockSpeed speed = SettingsStore::instance().settings().clockSpeed;
    for (const auto& entry : kClockChoices) {
        if (Node* item = row->getChildByTag(entry.tag)) {
            item->setColor(entry.speed == speed ? kChosenColor : kOtherColor);
        }
    }
}

void MenuScene::onExit() {
    Screen::onExit();
    // However the menu goes (back, a new game, quit, the window closed), what was set is kept.
    SettingsStore::instance().save();
}

void MenuScene::menuCallback(Ref* sender) {
    Director* director = Director::getInstance();
    switch (static_cast<Node*>(sender)->getTag()) {
        case kPauseBackItemTag:
            director->popScene();
            break;
        case kPauseRestartItemTag:
            // The covered room would never show again: pop it off the stack with this menu
            // before the narration takes the top, so restarts do not pile up rooms.
            director->popScene();
            startNewGame();
            break;
        case kPauseQuitItemTag:
            director->end();
            break;
        default:
            for (const auto& entry : kClockChoices) {
                if (entry.tag == static_cast<Node*>(sender)->getTag()) {
                    SettingsStore::instance().settings().clockSpeed = entry.speed;
                    showClockSpeed();
                }
            }
            break;
    }
}

void MenuScene::sliderValueChanged(Ref* sender, Control::EventType) {
    auto* slider = static_cast<ControlSlider*>(sender);
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    Settings& settings = SettingsStore::instance().settings();
    switch (slider->getTag()) {
        case kEffectsSliderTag:
            audio->setEffectsVolume(slider->getValue());
            settings.effectsVolume = slider->getValue();
            break;
        case kMusicSliderTag:
            audio->setBackgroundMusicVolume(slider->getValue());
            settings.musicVolume = slider->getValue();
            break;
        default:
            break;
    }
}
