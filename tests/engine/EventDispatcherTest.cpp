/*
 * Checks the order and timing in which the event dispatcher delivers mouse and touch events coming
 * from the headless view. Each test hangs listeners on nodes under a layer in a running scene, has
 * their callbacks write names into a shared journal, and compares the journal with the expected
 * order. A left press produces a touch as well as a mouse event, while other buttons produce mouse
 * events only, which is why many tests press button 1 to reach just the mouse listeners. Further
 * tests add, remove or wrongly register listeners while a dispatch is under way.
 */
#include <functional>

#include "EngineTest.h"
#include "Misuse.h"

USING_NS_CC;

class EventDispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        layer = Layer::create();
        scene->addChild(layer);
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A mouse listener on a new child of parent that writes name into the journal on a press.
    Node* listeningChild(Node* parent, int z, const std::string& name) {
        Node* node = Node::create();
        parent->addChild(node, z);
        auto* listener = EventListenerMouse::create();
        listener->onMouseDown = [this, name](Event*) { journal.push_back(name); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }
    void leftClickAt(float viewX, float viewY) {
        // Scene y is flipped against the 640-unit view height before the move, and a press and
        // release of button 0 make one left click.
        view->handleMouseMove(viewX, 640 - viewY);
        view->handleMouseButton(0, true);
        view->handleMouseButton(0, false);
    }

    Scene* scene = nullptr;
    Layer* layer = nullptr;
    std::vector<std::string> journal;
};

// With scene-graph priority the topmost node hears first: the later sibling at z 2, then the
// parent's z 1 child, the parent, its z -1 child, and finally bottom at z -3.
TEST_F(EventDispatcherTest, SceneGraphListeners_TopMostNodeFirst) {
    Node* parent = listeningChild(layer, 0, "parent");
    listeningChild(parent, 1, "front child");
    listeningChild(parent, -1, "back child");
    listeningChild(layer, 2, "later sibling");
    listeningChild(layer, -3, "bottom");
    view->handleMouseButton(1, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"later sibling", "front child", "parent",
                                                 "back child", "bottom"}));
    EXPECT_EQ(layer->getChildren().front(), parent);  // ordering left the tree as it was
}

// Negative fixed priorities run before every scene-graph listener and positive ones after them.
TEST_F(EventDispatcherTest, FixedPriorities_BracketTheSceneGraph) {
    listeningChild(layer, 0, "graph");
    for (int priority : {5, -5}) {
        auto* listener = EventListenerMouse::create();
        listener->onMouseDown = [this, priority](Event*) {
            journal.push_back(std::to_string(priority));
        };
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
    }
    view->handleMouseButton(1, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"-5", "graph", "5"}));
}

// The node is retained because no parent owns it while it is off the tree. Its listener stays
// paused until the node joins the running layer, and then it hears the next press.
TEST_F(EventDispatcherTest, ListenerOfANodeNotRunning_IsPausedUntilTheNodeEnters) {
    Node* offstage = Node::create();
    offstage->retain();
    auto* listener = EventListenerMouse::create();
    listener->onMouseDown = [this](Event*) { journal.push_back("offstage"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, offstage);
    view->handleMouseButton(1, true);
    EXPECT_TRUE(journal.empty());
    layer->addChild(offstage);
    view->handleMouseButton(1, true);
    EXPECT_EQ(journal, std::vector<std::string>{"offstage"});
    offstage->release();
}

// Pausing the director does not stop input: the listener still hears the press.
TEST_F(EventDispatcherTest, DirectorPause_DoesNotPauseListeners) {
    listeningChild(layer, 0, "heard");
    director()->pause();
    view->handleMouseButton(1, true);
    EXPECT_EQ(journal, std::vector<std::string>{"heard"});
}

// A left click gives touch began before mouse down and touch ended before mouse up. Buttons 1 and
// 2 reach only the mouse listener, and button 2, never released, gives a mouse down alone.
TEST_F(EventDispatcherTest, LeftButton_TouchComesBeforeTheMouseEvent) {
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](Touch*, Event*) {
        journal.push_back("touch began");
        return true;
    };
    touch->onTouchEnded = [this](Touch*, Event*) { journal.push_back("touch ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(touch, layer);
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseDown = [this](Event*) { journal.push_back("mouse down"); };
    mouse->onMouseUp = [this](Event*) { journal.push_back("mouse up"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(mouse, layer);

    leftClickAt(100, 100);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"touch began", "mouse down", "touch ended", "mouse up"}));
    journal.clear();
    view->handleMouseButton(1, true);
    view->handleMouseButton(1, false);
    view->handleMouseButton(2, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"mouse down", "mouse up", "mouse down"}));
}

// The view point sent as y 40 from the top is reported by the touch y-up as (100, 600), while the
// mouse event's cursor y is that top distance negated, -40.
TEST_F(EventDispatcherTest, Coordinates_TouchIsYUpMouseKeepsTheNegativeTopDistance) {
    Vec2 touchAt;
    float cursorX = 0, cursorY = 0;
    int button = -2;
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&touchAt](Touch* t, Event*) {
        touchAt = t->getLocation();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(touch, layer);
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseUp = [&](Event* e) {
        auto* m = static_cast<EventMouse*>(e);
        cursorX = m->getCursorX();
        cursorY = m->getCursorY();
        button = m->getMouseButton();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(mouse, layer);
    leftClickAt(100, 600);
    EXPECT_EQ(touchAt, Vec2(100, 600));
    EXPECT_EQ(cursorX, 100);
    EXPECT_EQ(cursorY, -40);
    EXPECT_EQ(button, 0);
}

// over is added second, so it lies on top and hears first. It claims and swallows the touch, so
// under hears neither began nor ended.
TEST_F(EventDispatcherTest, SwallowingClaim_HidesTheTouchFromLaterListeners) {
    for (const char* name : {"under", "over"}) {
        Node* node = Node::create();
        layer->addChild(node);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            journal.push_back(std::string(name) + " began");
            return true;
        };
        listener->onTouchEnded = [this, name](Touch*, Event*) {
            journal.push_back(std::string(name) + " ended");
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    leftClickAt(10, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"over began", "over ended"}));
}

// A second left press while the button is already down still yields a mouse down but no new touch
// began. The single release ends the same Touch object that began.
TEST_F(EventDispatcherTest, SecondLeftPressWhileDown_BeginsNoNewTouch) {
    std::vector<Touch*> touches;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, &touches](Touch* touch, Event*) {
        journal.push_back("began");
        touches.push_back(touch);
        return true;
    };
    listener->onTouchEnded = [this, &touches](Touch* touch, Event*) {
        journal.push_back("ended");
        touches.push_back(touch);
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseDown = [this](Event*) { journal.push_back("mouse down"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(mouse, layer);
    view->handleMouseButton(0, true);
    view->handleMouseButton(0, true);
    view->handleMouseButton(0, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"began", "mouse down", "mouse down", "ended"}));
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0], touches[1]);
}

// over removes its own listener inside onTouchBegan, so its true return neither claims nor
// swallows the touch. under then hears began and ended, and over's onTouchEnded never runs.
TEST_F(EventDispatcherTest, ListenerUnregisteringItselfOnBegan_NeitherClaimsNorSwallows) {
    Node* under = Node::create();
    Node* over = Node::create();
    layer->addChild(under);
    layer->addChild(over);
    auto* below = EventListenerTouchOneByOne::create();
    below->setSwallowTouches(true);
    below->onTouchBegan = [this](Touch*, Event*) {
        journal.push_back("under began");
        return true;
    };
    below->onTouchEnded = [this](Touch*, Event*) { journal.push_back("under ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(below, under);
    auto* leaving = EventListenerTouchOneByOne::create();
    leaving->setSwallowTouches(true);
    leaving->onTouchBegan = [this, leaving](Touch*, Event*) {
        journal.push_back("over began");
        dispatcher()->removeEventListener(leaving);
        return true;
    };
    leaving->onTouchEnded = [this](Touch*, Event*) { journal.push_back("over ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(leaving, over);
    leftClickAt(10, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"over began", "under began", "under ended"}));
}

// late is added inside the first dispatch and misses it, and the count check stops it from being
// added a second time. On the next click its fixed priority of -1 puts it ahead of the scene-graph
// listener.
TEST_F(EventDispatcherTest, ListenerAddedDuringADispatch_JoinsAfterIt) {
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](Touch*, Event*) {
        journal.push_back("first");
        if (dispatcher()->listenerCount() == 1) {
            auto* late = EventListenerTouchOneByOne::create();
            late->onTouchBegan = [this](Touch*, Event*) {
                journal.push_back("late");
                return false;
            };
            dispatcher()->addEventListenerWithFixedPriority(late, -1);
        }
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(touch, layer);
    leftClickAt(1, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    leftClickAt(1, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "late", "first"}));
}

// The mouse listener added during the left press's touch began misses that press's mouse down;
// only mouse downs write to the journal, and the next right press reaches it.
TEST_F(EventDispatcherTest, ListenerAddedByATouch_MissesTheMouseEventOfThatPress) {
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](Touch*, Event*) {
        auto* mouse = EventListenerMouse::create();
        mouse->onMouseDown = [this](Event*) { journal.push_back("mouse down"); };
        dispatcher()->addEventListenerWithFixedPriority(mouse, 1);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(touch, layer);
    view->handleMouseButton(0, true);
    EXPECT_TRUE(journal.empty());
    view->handleMouseButton(1, true);
    EXPECT_EQ(journal, std::vector<std::string>{"mouse down"});
}

// killer at -2 runs before victim at -1 and removes it, so victim is skipped within the same
// dispatch and only killer stays registered.
TEST_F(EventDispatcherTest, ListenerRemovedDuringADispatch_IsSkippedAtOnce) {
    EventListenerMouse* victim = EventListenerMouse::create();
    victim->onMouseDown = [this](Event*) { journal.push_back("victim"); };
    auto* killer = EventListenerMouse::create();
    killer->onMouseDown = [this, victim](Event*) {
        journal.push_back("killer");
        dispatcher()->removeEventListener(victim);
    };
    dispatcher()->addEventListenerWithFixedPriority(killer, -2);
    dispatcher()->addEventListenerWithFixedPriority(victim, -1);
    view->handleMouseButton(1, true);
    EXPECT_EQ(journal, std::vector<std::string>{"killer"});
    EXPECT_EQ(dispatcher()->listenerCount(), 1u);
}

TEST_F(EventDispatcherTest, HandlerDestroyingItsNode_IsSafe) {
    Node* doomed = listeningChild(layer, 0, "doomed");
    frames(1);  // only the parent holds it now
    auto* remover = EventListenerMouse::create();
    remover->onMouseDown = [doomed](Event*) { doomed->removeFromParent(); };
    // remover at -1 runs before the scene-graph listener and takes its node out of the tree, which
    // drops that node's listener before it is reached. The count therefore falls by one and doomed
    // is never journaled.
    dispatcher()->addEventListenerWithFixedPriority(remover, -1);
    const size_t before = dispatcher()->listenerCount();
    view->handleMouseButton(1, true);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(dispatcher()->listenerCount(), before - 1);
}

// A scene switch requested in onTouchEnded does not take effect during the click, so the old
// scene's mouse listener still hears the mouse up. The recorder is retained to outlive the old
// scene: the next frame still gives it one more update, and after that frame the running scene is
// no longer the old one.
TEST_F(EventDispatcherTest, ClickThatReplacesTheScene_SwitchesAfterTheNextSchedulerPass) {
    auto* recorder = Recorder::create();
    layer->addChild(recorder);
    recorder->scheduleUpdate();
    frames(1);
    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [](Touch*, Event*) { return true; };
    touch->onTouchEnded = [](Touch*, Event*) {
        Director::getInstance()->replaceScene(Scene::create());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(touch, layer);
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseUp = [this](Event*) { journal.push_back("old scene mouse up"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(mouse, layer);
    leftClickAt(5, 5);
    EXPECT_EQ(journal, std::vector<std::string>{"old scene mouse up"});
    const size_t updates = recorder->updates.size();
    recorder->retain();
    frames(1);
    EXPECT_EQ(recorder->updates.size(), updates + 1);
    EXPECT_NE(director()->getRunningScene(), scene);
    recorder->release();
}

// The cases cover a null listener, a null node, a listener registered again, a touch listener
// without onTouchBegan, and fixed priority 0. The final right press shows the registered listeners
// each hear once: the scene-graph one first, then the one at fixed priority 1.
TEST_F(EventDispatcherTest, ListenersAddedWrongly_AreRefusedAndTheRegisteredOneHearsOnce) {
    Node* node = listeningChild(layer, 0, "registered");
    auto* registered = EventListenerMouse::create();
    registered->onMouseDown = [this](Event*) { journal.push_back("twice"); };
    dispatcher()->addEventListenerWithFixedPriority(registered, 1);
    auto* handless = EventListenerTouchOneByOne::create();
    const size_t before = dispatcher()->listenerCount();
    const struct {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"null listener",
         [&] { dispatcher()->addEventListenerWithSceneGraphPriority(nullptr, node); },
         "listener not added"},
        {"null node",
         [&] {
             dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerMouse::create(),
                                                                  nullptr);
         },
         "listener not added"},
        {"registered again, scene graph",
         [&] { dispatcher()->addEventListenerWithSceneGraphPriority(registered, node); },
         "listener not added"},
        {"registered again, fixed",
         [&] { dispatcher()->addEventListenerWithFixedPriority(registered, 2); },
         "listener not added"},
        {"touch without onTouchBegan",
         [&] { dispatcher()->addEventListenerWithSceneGraphPriority(handless, node); },
         "listener not added"},
        {"fixed priority 0",
         [&] { dispatcher()->addEventListenerWithFixedPriority(EventListenerMouse::create(), 0); },
         "listener not added"},
        {"null listener, fixed",
         [&] { dispatcher()->addEventListenerWithFixedPriority(nullptr, 1); },
         "listener not added"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE labels any failure with the case name. EXPECT_MISUSE is given each case's
        // message, and the listener count must stay as it was before.
        SCOPED_TRACE(c.name);
        EXPECT_MISUSE(c.call(), c.message);
        EXPECT_EQ(dispatcher()->listenerCount(), before);
    }
    view->handleMouseButton(1, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"registered", "twice"}));
}
