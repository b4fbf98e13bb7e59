/*
 * Builds the room screen and handles every press in it. init lays the room picture, then one menu
 * with three image hot spots, the help, pause-menu and inventory text items and, while
 * GameState::keyHidden holds, the key; every item goes to menuCallback, dispatched on its tag.
 * showHelp pauses the music and the director and adds a tagged dark panel, and its continue item
 * removes one panel and resumes both. pickUpKey hides the key, puts a BagItem in the bag and
 * clears keyHidden, so later rooms are built without the key. GameState::helpPending makes one
 * init open the help, then is cleared.
 */
#include "scenes/MainScene.h"

#include <iterator>
#include <memory>
#include <string>

#include "SimpleAudioEngine.h"
#include "scenes/BedScene.h"
#include "scenes/LoneItemMenu.h"
#include "scenes/MenuScene.h"
#include "scenes/Pictures.h"
#include "scenes/QuestionScene.h"
#include "scenes/SceneWith.h"
#include "scenes/SoundEffect.h"
#include "scenes/TimedMessage.h"
#include "scenes/WindowScene.h"
#include "scenes/mybagScene.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"
#include "state/QuestionDraw.h"
#include "state/QuizRules.h"
#include "state/TextConvert.h"
#include "state/TextFace.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

namespace {

// Passed to MenuItemFont::setFontSize, which is shared by the whole process, so text items created
// later anywhere also take this size until it is set again.
constexpr int kTextFaceSize = 24;
const Color3B kHelpItemColor(150, 20, 20);
const Color3B kContinueItemColor(255, 0, 0);
const Vec2 kKeyPosition(328, 43);
const Vec2 kContinuePosition(270, 79);

const Color4B kHelpPanelColor(0, 0, 0, 140);
constexpr float kKeyMessageFontSize = 34;
constexpr float kKeyMessageSeconds = 3.5f;

// One image item of the room: its tag, the sheet frames for the normal and pressed look, and its
// bottom-left corner in the room picture's space.
struct HotSpot {
    int tag;
    const char* normal;
    const char* pressed;
    Vec2 position;
};

// init passes spots[0], spots[1] and spots[2] to the menu by index, so the table must keep exactly
// these three entries.
const HotSpot kHotSpots[] = {
    {MainScene::kTelevisionTag, "mishi4_TV.png", "mishi4_TV_Click.png", Vec2(111, 412)},
    {MainScene::kBedTag, "mishi4_Bed.png", "mishi4_Bed_Click.png", Vec2(44, 26)},
    {MainScene::kWindowTag, "mishi4_Window.png", "mishi4_Window_Click.png", Vec2(219, 437)},
};

MenuItemImage* imageItem(const char* normal, const char* pressed, const ccMenuCallback& callback) {
    MenuItemImage* item = MenuItemImage::create();
    item->setNormalSpriteFrame(sheetFrame(normal));
    item->setSelectedSpriteFrame(sheetFrame(pressed));
    item->setCallback(callback);
    // A bottom-left anchor makes each position in kHotSpots name the item's bottom-left corner.
    item->setAnchorPoint(Vec2(0, 0));
    return item;
}

Label* helpLabel(const std::string& text, float size, const Size& box) {
    return Label::createWithSystemFont(ansiToUtf8(text), kTextFace, size, box, TextHAlignment::LEFT,
                                       TextVAlignment::TOP);
}

std::string rulesText() {
    // Built from the quiz rules' constants, so the help text follows any change to the bonus or
    // the penalty; helpLabel converts the whole string, numbers included, in one go.
    return "不断回答选择题，来增加生存时间。答对一题，增加" + formatNumber(kRightAnswerBonus) +
           "秒。答错一题，减少" + formatNumber(kWrongAnswerPenalty) + "秒时间。";
}

}  // namespace

bool MainScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    // One callback shared by every item of the room menu and by the key.
    const auto callback = guarded(CC_CALLBACK_1(MainScene::menuCallback, this));

    // The items live in the picture's own space, which fills the view; should the picture be
    // missing from the sheet they go on the layer, where the same positions hold.
    Node* room = this;
    if (Sprite* picture = addPictureAtCentre(this, "mishi4.png")) {
        // The menu then hangs from the picture, moving and scaling with it.
        room = picture;
    }

    // Sized from the table, but filled and used by index up to three entries.
    MenuItemImage* spots[std::size(kHotSpots)];
    for (size_t i = 0; i < std::size(kHotSpots); ++i) {
        spots[i] = imageItem(kHotSpots[i].normal, kHotSpots[i].pressed, callback);
        spots[i]->setTag(kHotSpots[i].tag);
        spots[i]->setPosition(kHotSpots[i].position);
    }

    MenuItemFont::setFontSize(kTextFaceSize);
    MenuItemFont* help = MenuItemFont::create(ansiToUtf8("游戏帮助/暂停"), callback);
    help->setColor(kHelpItemColor);
    help->setTag(kHelpItemTag);
    help->setAnchorPoint(Vec2(0, 0));
    help->setPosition(Vec2::ZERO);

    // Both flush with the right edge, the inventory item right above the pause menu item.
    MenuItemFont* pauseMenu = MenuItemFont::create(ansiToUtf8("菜单"), callback);
    pauseMenu->setTag(kPauseMenuItemTag);
    pauseMenu->setAnchorPoint(Vec2(0, 0));
    // With a bottom-left anchor, x = view width minus item width puts the right edge on the view's
    // edge: width 480 and an item 48 wide give x = 432.
    pauseMenu->setPosition(visible.width - pauseMenu->getContentSize().width, 0);

    MenuItemFont* bag = MenuItemFont::create(ansiToUtf8("物品栏"), callback);
    bag->setTag(kInventoryItemTag);
    bag->setAnchorPoint(Vec2(0, 0));
    // Its bottom rests on the pause item's top: y = 0 plus that item's height.
    bag->setPosition(visible.width - bag->getContentSize().width,
                     pauseMenu->getPositionY() + pauseMenu->getContentSize().height);

    Menu* menu = Menu::create(spots[0], spots[1], spots[2], help, pauseMenu, bag, nullptr);
    menu->setPosition(Vec2::ZERO);
    // Menu and anchor at zero, so each item keeps its position in the room's space.
    menu->setAnchorPoint(Vec2(0, 0));
    room->addChild(menu);

    // Checked only here; after pickUpKey clears the flag, rebuilding the room leaves the key out.
    if (GameState::keyHidden) {
        MenuItemImage* key = imageItem("mishi4-key.png", "mishi4-key.png", callback);
        key->setTag(kRoomKeyTag);
        key->setPosition(kKeyPosition);
        // A late item gets z-order 0 and lies under the others; it overlaps none of them.
        menu->addChild(key);
    }

    // Escape leaves the help panel, or else opens the pause menu.
    bindKey(EventKeyboard::KeyCode::KEY_ESCAPE, {kContinueItemTag, kPauseMenuItemTag});

    if (GameState::helpPending) {
        showHelp();
        // Cleared after the panel is shown, so coming back to the room later does not open the
        // help again.
        GameState::helpPending = false;
    }
    return true;
}

void MainScene::menuCallback(Ref* sender) {
    auto* node = static_cast<Node*>(sender);
    switch (node->getTag()) {
        case kTelevisionTag:
            // drawQuestion gives null when nothing can be drawn; the room then stays as it is.
            if (const QuizEntry* entry = drawQuestion()) {
                Director::getInstance()->replaceScene(sceneWith(QuestionScene::create(*entry)));
            } else {
                log("MainScene: the question library is empty; the television stays dark");
            }
            break;
        case kBedTag:
            Director::getInstance()->replaceScene(sceneWith(BedScene::create()));
            break;
        case kWindowTag:
            Director::getInstance()->replaceScene(sceneWith(WindowScene::create()));
            break;
        case kHelpItemTag:
            showHelp();
            break;
        case kContinueItemTag:
            // Resumes what showHelp paused; removeChildByTag takes away only one panel, so each
            // open panel needs its own continue.
            SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
            removeChildByTag(kHelpPanelTag, true);
            Director::getInstance()->resume();
            break;
        case kRoomKeyTag:
            pickUpKey(node);
            break;
        case kPauseMenuItemTag:
            // Pushed, so the room stays on the stack below and the menu's back item pops back to
            // it.
            Director::getInstance()->pushScene(sceneWith(MenuScene::create()));
            break;
        case kInventoryItemTag:
            // Pushed as well; the room stays underneath.
            Director::getInstance()->pushScene(sceneWith(mybagScene::create()));
            break;
        default:
            break;
    }
}

void MainScene::showHelp() {
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    playSoundEffect("sound/dong.wav");
    // The paused director stops scheduled updates and actions, but presses still reach the items,
    // which is how the panel's continue item can resume it.
    Director::getInstance()->pause();

    const Size visible = Director::getInstance()->getVisibleSize();
    // The text box is 70% of the view's width and 50% of its height: a 480 by 640 view gives 336
    // by 320.
    const Size box(static_cast<float>(visible.width * 0.7),
                   static_cast<float>(visible.height * 0.5));
    const Vec2 centre(visible.width / 2, visible.height / 2);

    LayerColor* panel = LayerColor::create(kHelpPanelColor);
    panel->setTag(kHelpPanelTag);
    addChild(panel);

    Label* title = helpLabel("说明:", 45, Size::ZERO);
    title->setAnchorPoint(Vec2(0, 0));
    // The title's bottom-left corner takes a fixed point in panel space, which does not follow the
    // view's size.
    title->setPosition(134, 517);
    panel->addChild(title);

    Label* rules = helpLabel(rulesText(), 25, box);
    rules->setPosition(centre);
    panel->addChild(rules);

    Label* goal = helpLabel("积累时间，想办法逃离这里！", 50, box);
    // The goal and the hints use the same box, stepped 120 and 280 below the centre.
    goal->setPosition(centre.x, centre.y - 120);
    panel->addChild(goal);

    Label* hints =
        helpLabel("点击电视开始回答选择题\n点击窗口检查窗口\n点击床睡觉，菜单键掀枕头", 25, box);
    hints->setPosition(centre.x, centre.y - 280);
    panel->addChild(hints);

    MenuItemFont* resume = MenuItemFont::create(
        ansiToUtf8("继续游戏"), guarded(CC_CALLBACK_1(MainScene::menuCallback, this)));
    resume->setColor(kContinueItemColor);
    resume->setTag(kContinueItemTag);
    resume->setAnchorPoint(Vec2(0, 0));
    resume->setPosition(kContinuePosition);
    // The panel is a full-view layer at the origin, so the continue item stays at
    // kContinuePosition.
    panel->addChild(loneItemMenuAtOrigin(resume));
}

void MainScene::pickUpKey(Node* key) {
    // On one line the message is wider than the window; it breaks after the comma instead.
    showTimedMessage(this,
                     centredLabel(ansiToUtf8("你找到了一条钥匙，\n在物品栏查看。"), kTextFace,
                                  kKeyMessageFontSize, Size::ZERO, TextHAlignment::CENTER),
                     DelayTime::create(kKeyMessageSeconds));

    // A hidden item takes no more touches, so the key cannot be taken twice.
    key->setVisible(false);

    // Ownership of the item moves into the bag with addToBag.
    auto item = std::make_unique<BagItem>();
    item->imageName = "Item-key1.png";
    item->itemId = kKeyItemId;
    BagItem::addToBag(std::move(item));
    // With the flag cleared, the keyhole offers the key dialog instead of the no-key message.
    GameState::keyHidden = false;
}
