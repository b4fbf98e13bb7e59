/*
 * Tests of scene-graph nodes: defaults, child order and tags, entering and leaving a running
 * scene, geometry, colour cascading and the one-line dump. SetUp stores the scene from runScene in
 * scene, which the tests treat as running, so children added to it enter at once. API misuse goes
 * through EXPECT_MISUSE, and the test then checks that the tree kept its earlier state.
 */
#include "EngineTest.h"
#include "Misuse.h"

USING_NS_CC;

class NodeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    Scene* scene = nullptr;
};

TEST_F(NodeTest, Defaults_FollowTheClassOfNode) {
    Node* node = Node::create();
    Layer* layer = Layer::create();
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(node->getContentSize(), Size(0, 0));
    EXPECT_EQ(node->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // A layer differs from a bare node: it starts 480 by 640, with a centred anchor that it
    // ignores when it is placed.
    EXPECT_EQ(layer->getContentSize(), Size(480, 640));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
}

TEST_F(NodeTest, SortAllChildren_OrdersByZKeepingArrivalAmongEquals) {
    Node* parent = Node::create();
    const struct {
        int z;
        int tag;
    } adds[] = {{1, 1}, {0, 2}, {1, 3}, {0, 4}, {-1, 5}};
    for (const auto& add : adds) {
        Node* child = Node::create();
        parent->addChild(child, add.z, add.tag);
    }
    parent->sortAllChildren();
    std::vector<int> tags;
    for (Node* child : parent->getChildren()) {
        tags.push_back(child->getTag());
    }
    // Stable sort by z: tag 5 (z -1) comes first, then 2 and 4 at z 0, then 1 and 3 at z 1, each
    // pair in the order it was added.
    EXPECT_EQ(tags, (std::vector<int>{5, 2, 4, 1, 3}));
}

TEST_F(NodeTest, AddChildWithZ_KeepsTheChildsTagAndGetChildByTagFindsTheFirst) {
    Node* first = Node::create();
    Node* second = Node::create();
    first->setTag(7);
    second->setTag(7);
    scene->addChild(first, 3);
    scene->addChild(second, 1);
    EXPECT_EQ(first->getTag(), 7);
    // Before any sort the children keep their arrival order, so the lookup meets first (z 3) ahead
    // of second (z 1).
    EXPECT_EQ(scene->getChildByTag(7), first);
    scene->sortAllChildren();
    // Sorting puts second (z 1) ahead, and the lookup returns whichever tagged child comes first
    // in the children list.
    EXPECT_EQ(scene->getChildByTag(7), second);
    scene->removeChildByTag(7);
    EXPECT_EQ(scene->getChildByTag(7), first);
}

TEST_F(NodeTest, NullChildOrSecondParent_IsRefusedAndTheTreeUnchanged) {
    scene->addChild(nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0);

    Node* holder = Node::create();
    Node* child = Node::create();
    holder->addChild(child, 0, 5);
    EXPECT_MISUSE(scene->addChild(child, 2, 9), "a child that already has a parent");
    EXPECT_EQ(scene->getChildrenCount(), 0);
    EXPECT_EQ(child->getParent(), holder);
    // The refused add must not give the child its tag 9 or its z 2 either.
    EXPECT_EQ(child->getTag(), 5);
    EXPECT_EQ(child->getLocalZOrder(), 0);
    EXPECT_EQ(holder->getChildrenCount(), 1);
}

// Most nodes carry the invalid tag: looking it up would pick an arbitrary one of them.
TEST_F(NodeTest, InvalidTag_FindsAndRemovesNothing) {
    Node* untagged = Node::create();
    scene->addChild(untagged);
    // The lookup sits inside EXPECT_MISUSE, so in a release build its result is also checked to be
    // null after the logged line.
    EXPECT_MISUSE(EXPECT_EQ(scene->getChildByTag(Node::INVALID_TAG), nullptr),
                  "getChildByTag with the invalid tag");
    EXPECT_MISUSE(scene->removeChildByTag(Node::INVALID_TAG),
                  "removeChildByTag with the invalid tag");
    EXPECT_EQ(untagged->getParent(), scene);
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(NodeTest, RemoveFromParent_CleansUpActionsAndTimers) {
    auto* node = Recorder::create();
    scene->addChild(node);
    // Retained so the node outlives its removal and can still be queried below; the release at the
    // end balances this.
    node->retain();
    node->schedule(schedule_selector(Recorder::tick), 0);
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    node->removeFromParent();
    EXPECT_FALSE(node->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(node->isScheduled(schedule_selector(Recorder::tick)));
    node->release();
}

TEST_F(NodeTest, RemoveWithoutCleanup_KeepsActionsPausedUntilReadded) {
    Node* node = Node::create();
    scene->addChild(node);
    node->retain();
    node->runAction(MoveBy::create(1, Vec2(90, 0)));
    frames(1);
    node->removeFromParentAndCleanup(false);
    frames(10);
    // Detached without cleanup, the action is kept but does not run: x stays 0 through ten frames
    // and the action still counts.
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    scene->addChild(node);
    frames(1);
    // Re-adding resumes the move: one frame takes it to about 2 of its 90 pixels, with no jump for
    // the ten frames it missed.
    EXPECT_NEAR(node->getPositionX(), 2, 1e-4);
    node->release();
}

TEST_F(NodeTest, ChildrenAddedToARunningParent_EnterAtOnce) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
}

namespace {
// Adds a sibling from its onEnter: the walk over the parent's children must cope.
class Breeder : public Node {
public:
    static Breeder* create() {
        auto* node = new Breeder();
        node->autorelease();
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        // The limit of four ends the chain: each entering Breeder adds a sibling only while the
        // parent has fewer than four children, so starting from two the parent stops at four.
        if (getParent() && getParent()->getChildrenCount() < 4) {
            getParent()->addChild(Breeder::create());
        }
    }
};
}  // namespace

TEST_F(NodeTest, OnEnterAddingSiblings_EntersEveryNodeOnce) {
    Node* parent = Node::create();
    parent->addChild(Breeder::create());
    parent->addChild(Breeder::create());
    scene->addChild(parent);
    for (Node* child : parent->getChildren()) {
        EXPECT_TRUE(child->isRunning());
    }
    EXPECT_EQ(parent->getChildrenCount(), 4);
}

TEST_F(NodeTest, BoundingBoxAndNodeSpace_FollowAnchorScaleAndParents) {
    Node* parent = Node::create();
    parent->setContentSize(Size(200, 100));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setPosition(240, 320);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(100, 50);
    child->setScale(2);
    parent->addChild(child);
    scene->addChild(parent);

    const Rect box = child->getBoundingBox();
    // Content of 20 by 10 at scale 2 is 40 by 20, and the centred anchor puts its corner 20 and 10
    // below the position (100, 50), at (80, 40).
    EXPECT_EQ(box.origin, Vec2(80, 40));
    EXPECT_EQ(box.size, Size(40, 20));
    // The parent's bottom-left corner is at (140, 270): the child's centre is the view centre.
    EXPECT_EQ(child->convertToNodeSpace(Vec2(240, 320)), Vec2(10, 5));
    EXPECT_EQ(parent->convertToNodeSpace(Vec2(140, 270)), Vec2(0, 0));
    // The child's local origin is its box corner (80, 40) in parent space, plus the parent's
    // corner (140, 270), giving (220, 310).
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(220, 310));
}

TEST_F(NodeTest, LayerIgnoringItsAnchor_PlacesItsOriginAtThePosition) {
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10, 20));
    layer->setScale(0.5f);  // scales about the anchor, the centre
    // The 480 by 640 layer shrinks to 240 by 320 about its centre (250, 340), so its corner moves
    // in by 120 and 160.
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(10 + 120, 20 + 160));
}

TEST_F(NodeTest, Opacity_CascadesOnlyFromParentsThatCascade) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // Cascading multiplies: 128 × 128 / 255 is about 64, while the child's own opacity stays 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
    parent->setColor(Color3B(255, 0, 0));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
}

TEST_F(NodeTest, ExitAndEnter_PauseAndResumeTimersActionsAndListeners) {
    auto* node = Recorder::create();
    scene->addChild(node);
    node->schedule(schedule_selector(Recorder::tick), 0);
    node->runAction(MoveBy::create(1, Vec2(45, 0)));
    int downs = 0;
    auto* listener = EventListenerMouse::create();
    listener->onMouseDown = [&downs](Event*) { ++downs; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    frames(2);
    // Calling onExit directly pauses the node without removing it: no tick, move or mouse down
    // gets through over the five frames and the press below.
    node->onExit();
    const size_t ticks = node->ticks.size();
    const float x = node->getPositionX();
    frames(5);
    view->handleMouseButton(0, true);
    EXPECT_EQ(node->ticks.size(), ticks);
    EXPECT_EQ(node->getPositionX(), x);
    EXPECT_EQ(downs, 0);
    node->onEnter();
    frames(1);
    // The button is still held from the ignored press, so it is released and pressed again for the
    // listener to count one down.
    view->handleMouseButton(0, false);
    view->handleMouseButton(0, true);
    EXPECT_EQ(node->ticks.size(), ticks + 1);
    EXPECT_GT(node->getPositionX(), x);
    EXPECT_EQ(downs, 1);
}

TEST_F(NodeTest, DumpLine_ListsTheCommonFieldsInOrder) {
    auto* layer = LayerColor::create(Color4B(10, 20, 30, 40), 100, 50);
    layer->setPosition(5, 6);
    layer->setTag(9);
    scene->addChild(layer, 2);
    // Opacity 40 is the colour's alpha. The box equals the position and size because a layer puts
    // its corner at its position whatever its anchor.
    EXPECT_EQ(layer->getDumpLine(),
              "LayerColor tag=9 z=2 pos=(5,6) anchor=(0.5,0.5) size=(100,50) scale=1 visible=1 "
              "opacity=40 actions=0 box=(5,6,100,50) color=(10,20,30)");
    layer->setScale(2, 0.5f);
    EXPECT_NE(layer->getDumpLine().find(" scale=2,0.5 "), std::string::npos);
}
