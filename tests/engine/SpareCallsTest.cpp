// Calls of the imitated API that the game itself never makes, one row each, every one seen
// through what it does: kept working for code written against the original API.
#include <SDL_mixer.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "FramePixels.h"
#include "LogCapture.h"
#include "ScaledSprite.h"
#include "SimpleAudioEngine.h"
#include "SolidPictures.h"
#include "extensions/cocos-ext.h"
#include "renderer/Image.h"

USING_NS_CC;
using cocos2d::extension::ControlSlider;
using cocos2d::extension::EditBox;
using cocos2d::extension::Scale9Sprite;
using CocosDenshion::SimpleAudioEngine;

namespace {

// Root folder of the test data, passed in by the build; every fixture path in the rows is built
// from it.
const std::string kFixtures = GASROOM_TEST_FIXTURES;
const std::string kSheets = kFixtures + "/sheets/";

// What a one-finger touch reports in its second move: pressed at view (100, 100), moved to
// (110, 120), then to (130, 150).
struct TouchSeen {
    // Stays -1 unless a second move arrives, so a row whose touch never got that far fails on
    // every field rather than reading stale data.
    int id = -1;
    Vec2 location, previous, start, delta;
    Vec2 locationInView, previousInView, startInView;
};

}  // namespace

class SpareCalls;

// One row of the table: its name becomes the test's name, and its check runs against a freshly
// set-up fixture.
struct SpareCall {
    const char* name;  // Class_call
    std::function<void(SpareCalls&)> check;
};

// Lets gtest print a row by its name instead of dumping the function object's bytes.
void PrintTo(const SpareCall& call, std::ostream* out) {
    *out << call.name;
}

// Each row gets its own scene from runScene, and audio is shut down before the engine's own
// teardown so no effect outlives the row.
class SpareCalls : public EngineTest, public ::testing::WithParamInterface<SpareCall> {
public:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    void TearDown() override {
        SimpleAudioEngine::end();
        EngineTest::TearDown();
    }

    using EngineTest::director;
    // Re-exposed as public because the rows are lambdas outside the class and must reach frames
    // and director through SpareCalls.
    static void frames(int count) { EngineTest::frames(count); }
    Color4B pixelAt(int x, int y) { return framePixelAt(view, x, y); }

    // The view takes window coordinates with y from the top, so y is turned as 640 - y: press(100,
    // 100) moves the mouse to (100, 540). The move comes before the button so the press lands at
    // that point.
    void press(float x, float y) {
        view->handleMouseMove(x, 640 - y);
        view->handleMouseButton(0, true);
    }
    // Moving while the button is held is what the view reports as a touch move.
    void moveTo(float x, float y) { view->handleMouseMove(x, 640 - y); }
    void release() { view->handleMouseButton(0, false); }

    // Adding the same sheet again in one row is harmless, since the cache keeps the first frame
    // loaded under a name.
    static void loadSheet() {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheets + "sheet_format3.plist",
                                                                 kSheets + "sheet.picture");
    }

    // Records the touch at its second onTouchMoved, after the move to (130, 150). onTouchBegan
    // returns true to claim the touch; without that, no moves would be delivered to this listener.
    TouchSeen touchInSecondMove() {
        TouchSeen seen;
        int moves = 0;
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        listener->onTouchMoved = [&](Touch* touch, Event*) {
            if (++moves == 2) {
                seen = {touch->getID(),
                        touch->getLocation(),
                        touch->getPreviousLocation(),
                        touch->getStartLocation(),
                        touch->getDelta(),
                        touch->getLocationInView(),
                        touch->getPreviousLocationInView(),
                        touch->getStartLocationInView()};
            }
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        press(100, 100);
        moveTo(110, 120);
        moveTo(130, 150);
        release();
        return seen;
    }

    // An effect playing on and on, on the dummy device.
    static void playLoopedTone() {
        SimpleAudioEngine::getInstance()->playEffect((kFixtures + "/tone.wav").c_str(), true);
        // An ASSERT inside a helper only leaves the helper, so a row calling this goes on even if
        // no channel is playing.
        ASSERT_EQ(Mix_Playing(-1), 1);
    }

    // Blue track, green progress bar and a white 20 x 30 thumb, on a value scale of 0 to 150; it
    // is added to the scene so it receives touches.
    ControlSlider* slider() {
        auto* made = ControlSlider::create(solidSprite(200, 20, Color3B(0, 0, 255)),
                                           solidSprite(200, 20, Color3B(0, 255, 0)),
                                           solidSprite(20, 30, Color3B(255, 255, 255)));
        made->setMinimumValue(0);
        made->setMaximumValue(150);
        scene->addChild(made);
        return made;
    }

    // A 200 x 60 field centred on (240, 320).
    EditBox* editBox() {
        EditBox* box = EditBox::create(Size(200, 60), Scale9Sprite::create(), nullptr, nullptr);
        box->setPosition(240, 320);
        box->setFontColor(Color3B(255, 0, 0));
        scene->addChild(box);
        return box;
    }

    // The field's grey text when it is empty: its one label that is not the text's colour.
    static Label* placeholderOf(EditBox* box) {
        for (Node* child : box->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label != nullptr && label->getColor() != Color3B(255, 0, 0)) {
                return label;
            }
        }
        return nullptr;
    }

    // Set in SetUp before any row runs; rows add their nodes here.
    Scene* scene = nullptr;
};

namespace {

// One row per call; the instantiation below turns each row into its own test.
const SpareCall kCalls[] = {
    // Nodes.
    {"Node_setRotation",
     [](SpareCalls&) {
         Node* node = Node::create();
         node->setPosition(100, 100);
         node->setRotation(90);
         EXPECT_FLOAT_EQ(node->getRotation(), 90);
         // Clockwise, as the original turns: the node's x axis points down the view.
         const Vec2 tip = node->convertToWorldSpace(Vec2(10, 0));
         EXPECT_NEAR(tip.x, 100, 1e-4);
         EXPECT_NEAR(tip.y, 90, 1e-4);
     }},
    {"Node_setPositionXAndY",
     [](SpareCalls&) {
         Node* node = Node::create();
         node->setPosition(1, 2);
         // Each single-axis setter leaves the other coordinate as it was.
         node->setPositionX(5);
         EXPECT_EQ(node->getPosition(), Vec2(5, 2));
         node->setPositionY(7);
         EXPECT_EQ(node->getPosition(), Vec2(5, 7));
     }},
    {"Node_setLocalZOrder",
     [](SpareCalls& t) {
         Node* first = Node::create();
         Node* second = Node::create();
         t.scene->addChild(first);
         t.scene->addChild(second);
         // first now has z 1 while second keeps 0, so after the frame first is sorted last even
         // though it was added first.
         first->setLocalZOrder(1);
         SpareCalls::frames(1);
         EXPECT_EQ(first->getLocalZOrder(), 1);
         ASSERT_EQ(t.scene->getChildren().size(), 2u);
         EXPECT_EQ(t.scene->getChildren().back(), first);
     }},
    {"Node_convertToNodeSpaceAR",
     [](SpareCalls&) {
         Node* node = Node::create();
         node->setContentSize(Size(40, 20));
         node->setAnchorPoint(Vec2(0.5f, 0.5f));
         node->setPosition(100, 100);
         EXPECT_EQ(node->convertToNodeSpaceAR(Vec2(100, 100)), Vec2(0, 0));
         EXPECT_EQ(node->convertToNodeSpace(Vec2(100, 100)), Vec2(20, 10));
     }},
    {"Node_removeAllChildren",
     [](SpareCalls& t) {
         Node* child = Node::create();
         // Retained so the node outlives removeAllChildren and its running actions can still be
         // counted; released at the end of the row.
         child->retain();
         t.scene->addChild(child);
         t.scene->addChild(Node::create());
         child->runAction(MoveBy::create(1, Vec2(10, 0)));
         t.scene->removeAllChildren();
         EXPECT_TRUE(t.scene->getChildren().empty());
         // With cleanup: the removed child's actions are gone.
         EXPECT_EQ(child->getNumberOfRunningActions(), 0);
         child->release();
     }},
    // Sprites.
    {"Sprite_setFlippedY",
     [](SpareCalls& t) {
         SpareCalls::loadSheet();
         Sprite* sprite = showScaled(t.scene, "arrow", 2.5f);
         sprite->setFlippedY(true);
         // Flipping in y leaves the x flip off, as the next check shows.
         EXPECT_TRUE(sprite->isFlippedY());
         EXPECT_FALSE(sprite->isFlippedX());
         SpareCalls::frames(1);
         // The bottom row (yellow, cyan, magenta) now on top.
         expectColorNear(t.pixelAt(105, 115), Color3B(255, 255, 0));
         expectColorNear(t.pixelAt(125, 105), Color3B(0, 0, 255));
     }},
    {"Sprite_isFlippedX",
     [](SpareCalls&) {
         SpareCalls::loadSheet();
         Sprite* sprite = Sprite::createWithSpriteFrameName("arrow");
         EXPECT_FALSE(sprite->isFlippedX());
         sprite->setFlippedX(true);
         EXPECT_TRUE(sprite->isFlippedX());
         EXPECT_FALSE(sprite->isFlippedY());
     }},
    {"Sprite_getOffsetPosition",
     [](SpareCalls&) {
         SpareCalls::loadSheet();
         // The 2 x 2 picture sits at (3, 1) of its 6 x 6 box.
         EXPECT_EQ(Sprite::createWithSpriteFrameName("trim")->getOffsetPosition(), Vec2(3, 1));
         EXPECT_EQ(Sprite::createWithSpriteFrameName("plain")->getOffsetPosition(), Vec2(0, 0));
     }},
    {"Sprite_isFrameDisplayed",
     [](SpareCalls&) {
         SpareCalls::loadSheet();
         SpriteFrameCache* cache = SpriteFrameCache::getInstance();
         Sprite* sprite = Sprite::createWithSpriteFrameName("plain");
         EXPECT_TRUE(sprite->isFrameDisplayed(cache->getSpriteFrameByName("plain")));
         // Checks the frame pointer the sprite shows, so a different cached frame, or null, reads
         // false.
         EXPECT_FALSE(sprite->isFrameDisplayed(cache->getSpriteFrameByName("trim")));
         EXPECT_FALSE(sprite->isFrameDisplayed(nullptr));
     }},
    {"Sprite_setBlendFunc",
     [](SpareCalls& t) {
         t.scene->addChild(LayerColor::create(Color4B(200, 0, 0, 255)));
         Sprite* sprite = solidSprite(20, 20, Color3B(0, 0, 200));
         sprite->setPosition(240, 320);
         // The default for a sprite made from a raw-data texture, checked before it is changed.
         EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
         sprite->setBlendFunc(BlendFunc::ADDITIVE);
         EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ADDITIVE);
         t.scene->addChild(sprite);
         SpareCalls::frames(1);
         // Added to the red under it rather than drawn over it.
         expectColorNear(t.pixelAt(240, 320), Color3B(200, 0, 200));
     }},
    // Actions and animations.
    {"Action_getTargets",
     [](SpareCalls& t) {
         Node* node = Node::create();
         t.scene->addChild(node);
         // runAction returns the action it started, with the node as both its target and its
         // original target.
         Action* action = node->runAction(MoveBy::create(1, Vec2(10, 0)));
         EXPECT_EQ(action->getOriginalTarget(), node);
         EXPECT_EQ(action->getTarget(), node);
     }},
    {"FiniteTimeAction_setDuration",
     [](SpareCalls& t) {
         Node* node = Node::create();
         t.scene->addChild(node);
         MoveBy* move = MoveBy::create(1, Vec2(90, 0));
         // After the change the move runs at 45 px per second, so x near 45 shows the new
         // duration; under the duration of 1 given to create, the same time would already have
         // carried the node to about 90.
         move->setDuration(2);
         node->runAction(move);
         SpareCalls::frames(45);
         EXPECT_NEAR(node->getPosition().x, 45, 1);
     }},
    {"Animation_addSpriteFrameWithFile",
     [](SpareCalls&) {
         Animation* animation = Animation::create();
         // Kept alive for the row so the absent file's log output is caught rather than printed.
         LogCapture log;
         animation->addSpriteFrameWithFile(kSheets + "sheet.picture");
         animation->addSpriteFrameWithFile(kSheets + "absent.png");
         // The missing file adds nothing, so only the real picture's frame is in the list.
         ASSERT_EQ(animation->getFrames().size(), 1u);
         // The whole 16 x 16 picture, one delay unit.
         EXPECT_TRUE(
             animation->getFrames()[0]->getSpriteFrame()->getRect().equals(Rect(0, 0, 16, 16)));
         EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 1);
     }},
    {"Animation_getDelayPerUnit",
     [](SpareCalls&) {
         SpareCalls::loadSheet();
         SpriteFrameCache* cache = SpriteFrameCache::getInstance();
         Animation* animation = Animation::createWithSpriteFrames(
             {cache->getSpriteFrameByName("plain"), cache->getSpriteFrameByName("trim")}, 0.25f);
         EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.25f);
         EXPECT_FLOAT_EQ(animation->getDuration(), 0.5f);
     }},
    {"Animate_getAnimation",
     [](SpareCalls&) {
         Animation* animation = Animation::create();
         EXPECT_EQ(Animate::create(animation)->getAnimation(), animation);
     }},
    // Labels and menus.
    {"Label_setAlignment",
     [](SpareCalls&) {
         Label* label = Label::createWithSystemFont("x", "Arial", 20);
         label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
         EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::RIGHT);
         EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::BOTTOM);
     }},
    {"LabelTTF_getFont",
     [](SpareCalls&) {
         LabelTTF* label = LabelTTF::create("x", "Arial", 20);
         EXPECT_EQ(label->getFontName(), "Arial");
         // A name set on the LabelTTF must reach its render label too, as the next check shows.
         label->setFontName("黑体");
         EXPECT_EQ(label->getFontName(), "黑体");
         EXPECT_EQ(label->getRenderLabel()->getSystemFontName(), "黑体");
         EXPECT_FLOAT_EQ(label->getFontSize(), 20);
         label->setFontSize(30);
         EXPECT_FLOAT_EQ(label->getRenderLabel()->getSystemFontSize(), 30);
         EXPECT_FLOAT_EQ(label->getFontSize(), 30);
         // Fixed dimensions also become the content size, whatever the text measures.
         label->setDimensions(Size(100, 50));
         EXPECT_EQ(label->getDimensions(), Size(100, 50));
         EXPECT_EQ(label->getContentSize(), Size(100, 50));
     }},
    {"Menu_createWithItem",
     [](SpareCalls& t) {
         int activations = 0;
         // Each activation bumps the counter captured by reference, so the count shows how many
         // times the item fired.
         MenuItemLabel* item = MenuItemLabel::create(Label::createWithSystemFont("go", "Arial", 40),
                                                     [&](Ref*) { ++activations; });
         Menu* menu = Menu::createWithItem(item);
         menu->setPosition(240, 320);
         t.scene->addChild(menu);
         EXPECT_EQ(menu->getChildren().size(), 1u);
         // Pressed and released at the menu's position, where its one item sits; only the release
         // completes an activation.
         t.press(240, 320);
         t.release();
         EXPECT_EQ(activations, 1);
     }},
    {"MenuItemFont_getFontName",
     [](SpareCalls&) {
         // The font name is static and shared by every row, so it is restored at the end to keep
         // later rows on the default.
         const std::string before = MenuItemFont::getFontName();
         EXPECT_EQ(before, "Marker Felt");
         MenuItemFont::setFontName("Arial");
         EXPECT_EQ(MenuItemFont::getFontName(), "Arial");
         MenuItemFont::setFontName(before);
     }},
    {"MenuItemLabel_getDisabledColor",
     [](SpareCalls&) {
         MenuItemLabel* item = MenuItemLabel::create(Label::createWithSystemFont("x", "Arial", 20));
         // The default disabled colour is grey 126; disabling the item switches its colour to the
         // disabled one, here (10, 20, 30).
         EXPECT_EQ(item->getDisabledColor(), Color3B(126, 126, 126));
         item->setDisabledColor(Color3B(10, 20, 30));
         item->setEnabled(false);
         EXPECT_EQ(item->getColor(), item->getDisabledColor());
     }},
    {"MenuItemSprite_getImages",
     [](SpareCalls&) {
         Sprite* normal = solidSprite(4, 4, Color3B(255, 0, 0));
         Sprite* selected = solidSprite(4, 4, Color3B(0, 255, 0));
         Sprite* disabled = solidSprite(4, 4, Color3B(0, 0, 255));
         // No callback is passed; the three sprites are kept as given and read back by pointer.
         MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled, nullptr);
         EXPECT_EQ(item->getNormalImage(), normal);
         EXPECT_EQ(item->getSelectedImage(), selected);
         EXPECT_EQ(item->getDisabledImage(), disabled);
     }},
    // Events.
    {"Touch_getID", [](SpareCalls& t) { EXPECT_EQ(t.touchInSecondMove().id, 0); }},
    {"Touch_getPreviousLocation",
     [](SpareCalls& t) {
         const TouchSeen seen = t.touchInSecondMove();
         EXPECT_EQ(seen.location, Vec2(130, 150));
         EXPECT_EQ(seen.previous, Vec2(110, 120));
     }},
    {"Touch_getStartLocation",
     [](SpareCalls& t) { EXPECT_EQ(t.touchInSecondMove().start, Vec2(100, 100)); }},
    {"Touch_getDelta", [](SpareCalls& t) { EXPECT_EQ(t.touchInSecondMove().delta, Vec2(20, 30)); }},
    {"Touch_getLocationInView",
     [](SpareCalls& t) { EXPECT_EQ(t.touchInSecondMove().locationInView, Vec2(130, 490)); }},
    {"Touch_getPreviousLocationInView",
     [](SpareCalls& t) { EXPECT_EQ(t.touchInSecondMove().previousInView, Vec2(110, 520)); }},
    {"Touch_getStartLocationInView",
     [](SpareCalls& t) { EXPECT_EQ(t.touchInSecondMove().startInView, Vec2(100, 540)); }},
    {"Event_getCurrentTarget",
     [](SpareCalls& t) {
         Node* node = Node::create();
         t.scene->addChild(node);
         Node* target = nullptr;
         auto* listener = EventListenerMouse::create();
         // With scene-graph priority the listener's current target is the node it was attached to.
         listener->onMouseDown = [&](Event* event) { target = event->getCurrentTarget(); };
         SpareCalls::director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
             listener, node);
         t.press(10, 10);
         t.release();
         EXPECT_EQ(target, node);
     }},
    {"Event_stopPropagation",
     [](SpareCalls& t) {
         std::vector<std::string> heard;
         EventDispatcher* dispatcher = SpareCalls::director()->getEventDispatcher();
         auto* first = EventListenerMouse::create();
         first->onMouseDown = [&](Event* event) {
             heard.push_back("first");
             event->stopPropagation();
         };
         auto* second = EventListenerMouse::create();
         second->onMouseDown = [&](Event*) { heard.push_back("second"); };
         // Fixed priority 1 is heard before 2, so first runs first and its stopPropagation keeps
         // the event from second.
         dispatcher->addEventListenerWithFixedPriority(first, 1);
         dispatcher->addEventListenerWithFixedPriority(second, 2);
         t.press(10, 10);
         t.release();
         EXPECT_EQ(heard, std::vector<std::string>{"first"});
     }},
    {"EventListener_getFixedPriority",
     [](SpareCalls& t) {
         EventDispatcher* dispatcher = SpareCalls::director()->getEventDispatcher();
         auto* fixed = EventListenerMouse::create();
         auto* graph = EventListenerMouse::create();
         dispatcher->addEventListenerWithFixedPriority(fixed, 5);
         dispatcher->addEventListenerWithSceneGraphPriority(graph, t.scene);
         EXPECT_EQ(fixed->getFixedPriority(), 5);
         // A listener added with scene-graph priority reports 0 as its fixed priority.
         EXPECT_EQ(graph->getFixedPriority(), 0);
     }},
    {"EventMouse_getScroll",
     [](SpareCalls&) {
         Vec2 scrolled;
         auto* listener = EventListenerMouse::create();
         listener->onMouseScroll = [&](Event* event) {
             auto* mouse = static_cast<EventMouse*>(event);
             scrolled = Vec2(mouse->getScrollX(), mouse->getScrollY());
         };
         EventDispatcher* dispatcher = SpareCalls::director()->getEventDispatcher();
         dispatcher->addEventListenerWithFixedPriority(listener, 1);
         // Sent straight to the dispatcher rather than through the view, so the scroll values come
         // back exactly as set.
         EventMouse scroll(EventMouse::MouseEventType::MOUSE_SCROLL);
         scroll.setScrollData(0, -2);
         dispatcher->dispatchEvent(&scroll);
         EXPECT_EQ(scrolled, Vec2(0, -2));
     }},
    // Widgets.
    {"Control_isHighlighted",
     [](SpareCalls& t) {
         EditBox* box = t.editBox();
         // The box is highlighted only while a press inside it is held, and not once the press is
         // released.
         EXPECT_FALSE(box->isHighlighted());
         t.press(240, 320);
         EXPECT_TRUE(box->isHighlighted());
         t.release();
         EXPECT_FALSE(box->isHighlighted());
     }},
    {"Control_getTouchLocation",
     [](SpareCalls& t) {
         EditBox* box = t.editBox();
         Vec2 location(-1, -1);
         auto* listener = EventListenerTouchOneByOne::create();
         listener->onTouchBegan = [&](Touch* touch, Event*) {
             location = box->getTouchLocation(touch);
             return false;
         };
         // Priority -1 runs ahead of scene-graph listeners, and returning false leaves the touch
         // unclaimed, so the box still gets it.
         SpareCalls::director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener,
                                                                                         -1);
         // The box's bottom-left corner is (140, 290).
         t.press(150, 300);
         t.release();
         // Relative to that corner: (150 - 140, 300 - 290) = (10, 10).
         EXPECT_EQ(location, Vec2(10, 10));
     }},
    {"ControlSlider_getBackgroundSprite",
     [](SpareCalls& t) {
         Sprite* track = solidSprite(200, 20, Color3B(0, 0, 255));
         ControlSlider* made = ControlSlider::create(track, solidSprite(200, 20, Color3B::WHITE),
                                                     solidSprite(20, 30, Color3B::WHITE));
         t.scene->addChild(made);
         // The first sprite passed to create is the one returned as the background.
         EXPECT_EQ(made->getBackgroundSprite(), track);
     }},
    {"ControlSlider_allowedValues",
     [](SpareCalls& t) {
         ControlSlider* made = t.slider();
         // The allowed range 10 to 100 sits inside the value range 0 to 150, so presses near
         // either end must be held to these limits.
         made->setMinimumAllowedValue(10);
         made->setMaximumAllowedValue(100);
         EXPECT_FLOAT_EQ(made->getMinimumAllowedValue(), 10);
         EXPECT_FLOAT_EQ(made->getMaximumAllowedValue(), 100);
         // Pressed at either end of the track, centred on (240, 320): held inside the range.
         made->setPosition(240, 320);
         t.press(141, 320);
         t.release();
         EXPECT_FLOAT_EQ(made->getValue(), 10);
         t.press(339, 320);
         t.release();
         EXPECT_FLOAT_EQ(made->getValue(), 100);
     }},
    {"EditBox_setPlaceHolder",
     [](SpareCalls& t) {
         EditBox* box = t.editBox();
         box->setPlaceHolder("名字");
         box->setPlaceholderFontColor(Color3B(0, 0, 255));
         EXPECT_STREQ(box->getPlaceHolder(), "名字");
         Label* placeholder = SpareCalls::placeholderOf(box);
         ASSERT_NE(placeholder, nullptr);
         EXPECT_EQ(placeholder->getColor(), Color3B(0, 0, 255));
         EXPECT_EQ(placeholder->getString(), "名字");
         // Shown only while the field is empty.
         box->setText("a");
         // The placeholder label keeps its object but is emptied while the field holds text.
         EXPECT_EQ(placeholder->getString(), "");
     }},
    {"EditBox_getInputMode",
     [](SpareCalls& t) {
         EditBox* box = t.editBox();
         // A new box accepts any input until the mode is changed.
         EXPECT_EQ(box->getInputMode(), EditBox::InputMode::ANY);
         box->setInputMode(EditBox::InputMode::NUMERIC);
         EXPECT_EQ(box->getInputMode(), EditBox::InputMode::NUMERIC);
     }},
    {"Scale9Sprite_getPreferredSize",
     [](SpareCalls&) {
         Scale9Sprite* sprite = Scale9Sprite::create();
         sprite->setPreferredSize(Size(30, 12));
         EXPECT_EQ(sprite->getPreferredSize(), Size(30, 12));
         // Setting the preferred size also sets the content size to it.
         EXPECT_EQ(sprite->getContentSize(), Size(30, 12));
     }},
    // Particles.
    {"ParticleSystem_resetSystem",
     [](SpareCalls&) {
         ParticleSystemQuad* system =
             ParticleSystemQuad::create(kFixtures + "/particles/steady.plist");
         // Half a second of running so the system is active before it is stopped.
         system->update(0.5f);
         system->stopSystem();
         EXPECT_FALSE(system->isActive());
         system->resetSystem();
         EXPECT_TRUE(system->isActive());
         // Resetting clears the particles and starts emitting again, so the count is zero until
         // the next update adds some.
         EXPECT_EQ(system->getParticleCount(), 0);
         system->update(0.5f);
         EXPECT_GT(system->getParticleCount(), 0);
     }},
    {"ParticleSystem_getConfigAndFile",
     [](SpareCalls&) {
         const std::string file = kFixtures + "/particles/steady.plist";
         ParticleSystemQuad* system = ParticleSystemQuad::create(file);
         EXPECT_EQ(system->getFile(), file);
         EXPECT_EQ(system->getConfig().maxParticles, 16);
         // A duration of -1 is the infinite duration: the system emits until stopped.
         EXPECT_FLOAT_EQ(system->getConfig().duration, -1);
     }},
    {"ParticleSystem_isAutoRemoveOnFinish",
     [](SpareCalls&) {
         ParticleSystemQuad* system =
             ParticleSystemQuad::create(kFixtures + "/particles/steady.plist");
         EXPECT_FALSE(system->isAutoRemoveOnFinish());
         system->setAutoRemoveOnFinish(true);
         EXPECT_TRUE(system->isAutoRemoveOnFinish());
     }},
    // Audio, on the dummy device.
    {"SimpleAudioEngine_pauseAndResumeAllEffects",
     [](SpareCalls&) {
         SpareCalls::playLoopedTone();
         // The mixer marks a pause with the tick count, and a count of 0 (the audio's first
         // millisecond) reads as no pause.
         while (SDL_GetTicks() == 0) {
             SDL_Delay(1);
         }
         SimpleAudioEngine::getInstance()->pauseAllEffects();
         // Channel -1 asks about all channels; the calls return how many are paused or playing.
         EXPECT_EQ(Mix_Paused(-1), 1);
         SimpleAudioEngine::getInstance()->resumeAllEffects();
         EXPECT_EQ(Mix_Paused(-1), 0);
         EXPECT_EQ(Mix_Playing(-1), 1);
     }},
    {"SimpleAudioEngine_unloadEffect",
     [](SpareCalls&) {
         SpareCalls::playLoopedTone();
         // Unloading a sound that is playing stops it, so no channel plays afterwards.
         SimpleAudioEngine::getInstance()->unloadEffect((kFixtures + "/tone.wav").c_str());
         EXPECT_EQ(Mix_Playing(-1), 0);
     }},
    // The rest.
    {"Director_isDisplayStats",
     [](SpareCalls&) {
         SpareCalls::director()->setDisplayStats(true);
         EXPECT_TRUE(SpareCalls::director()->isDisplayStats());
         // Turned back off so later rows draw without the stats overlay.
         SpareCalls::director()->setDisplayStats(false);
         EXPECT_FALSE(SpareCalls::director()->isDisplayStats());
     }},
    {"Image_getFilePath",
     [](SpareCalls&) {
         Image image;
         ASSERT_TRUE(image.initWithImageFile(kFixtures + "/dot.png"));
         // The path given to initWithImageFile is returned as it was given.
         EXPECT_EQ(image.getFilePath(), kFixtures + "/dot.png");
     }},
    {"Rect_getMidY", [](SpareCalls&) { EXPECT_FLOAT_EQ(Rect(10, 20, 30, 40).getMidY(), 40); }},
    {"Rect_intersectsRect",
     [](SpareCalls&) {
         const Rect box(0, 0, 10, 10);
         EXPECT_TRUE(box.intersectsRect(Rect(5, 5, 10, 10)));
         // Edges touching count, as in containsPoint.
         EXPECT_TRUE(box.intersectsRect(Rect(10, 10, 5, 5)));
         // Starts half a pixel past the right edge at x = 10, so there is a gap.
         EXPECT_FALSE(box.intersectsRect(Rect(10.5f, 0, 5, 5)));
         // Spans y from -6 to -1, wholly below the box's bottom at 0.
         EXPECT_FALSE(box.intersectsRect(Rect(0, -6, 5, 5)));
     }},
    {"Value_isNull",
     [](SpareCalls&) {
         // Only the default Value is null; Value(0) and Value("") carry a type.
         EXPECT_TRUE(Value().isNull());
         EXPECT_FALSE(Value(0).isNull());
         EXPECT_FALSE(Value("").isNull());
     }},
};

}  // namespace

TEST_P(SpareCalls, DoesWhatTheOriginalDoes) {
    // Runs the row's check against this fixture, after SetUp has built the scene.
    GetParam().check(*this);
}

// Tests are named from each row's name, so names must be unique and usable as gtest test names.
INSTANTIATE_TEST_SUITE_P(Engine, SpareCalls, ::testing::ValuesIn(kCalls),
                         [](const auto& test) { return std::string(test.param.name); });
