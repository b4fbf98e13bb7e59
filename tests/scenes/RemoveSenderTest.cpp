// A screen's removeSender, the last step of its temporary nodes' actions, works on any screen,
// with or without the clock, and on a node at any depth.
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/Screen.h"

USING_NS_CC;

namespace {

// A screen with nothing on it and no clock.
class PlainLayer : public Screen {
public:
    CREATE_FUNC(PlainLayer);
};

class RemoveSender : public ScreenTest {};

TEST_F(RemoveSender, TakesAnyNodeOffItsParent) {
    PlainLayer* layer = PlainLayer::create();
    enter(layer, "PlainLayer");
    Node* holder = Node::create();
    layer->addChild(holder);
    Node* message = Node::create();
    holder->addChild(message);
    message->retain();
    message->runAction(Sequence::create(
        DelayTime::create(0.2f), CallFuncN::create(layer, callfuncN_selector(Screen::removeSender)),
        nullptr));
    session.run("wait 0.5");
    EXPECT_EQ(message->getParent(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0);
    EXPECT_EQ(message->getNumberOfRunningActions(), 0);
    message->release();
}

}  // namespace
