#include "scenes/MenuScene.h"

#include <vector>

#include "SimpleAudioEngine.h"
#include "scenes/NewGame.h"
#include "scenes/Pictures.h"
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

}  // namespace

bool MenuScene::init() {
    if (!Layer::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();

    const struct {
        int tag;
        float y;
        const char* title;
    } sliders[] = {{kEffectsSliderTag, kEffectsSliderY, "音效"},
                   {kMusicSliderTag, kMusicSliderY, "背景音乐"}};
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
            slider->setValue(1);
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
    return true;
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
            break;
    }
}

void MenuScene::sliderValueChanged(Ref* sender, Control::EventType) {
    auto* slider = static_cast<ControlSlider*>(sender);
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    switch (slider->getTag()) {
        case kEffectsSliderTag:
            audio->setEffectsVolume(slider->getValue());
            break;
        case kMusicSliderTag:
            audio->setBackgroundMusicVolume(slider->getValue());
            break;
        default:
            break;
    }
}
