// The timed messages of the screens go once their steps are over, through the screen's
// removeSender with the screen as the call's target: while a message shows, its action holds the
// screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cocos2d.h"
#include "scenes/BedScene.h"
#include "scenes/LockScene.h"
#include "scenes/MainScene.h"
#include "scenes/WindowScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

int countLabels(const Node* layer) {
    int count = 0;
    for (const Node* child : layer->getChildren()) {
        count += dynamic_cast<const Label*>(child) != nullptr ? 1 : 0;
    }
    return count;
}

// Calls the screen's menu call-back for a stand-in of the pressed node, put on the screen.
template <typename ScreenLayer>
void pressTagged(ScreenLayer* screen, int tag) {
    Node* sender = Node::create();
    sender->setTag(tag);
    screen->addChild(sender);
    screen->menuCallback(sender);
}

struct MessageCase {
    const char* name;
    std::function<BaseScene*()> make;
    // Brings the message up on the screen shown.
    std::function<void(BaseScene*)> bringUp;
    const char* gone;  // a wait after which the message has gone
};

const MessageCase kCases[] = {
    {"bed, the note found", [] { return static_cast<BaseScene*>(BedScene::create()); },
     [](BaseScene* s) { pressTagged(static_cast<BedScene*>(s), BedScene::kNoteTag); }, "wait 2.6"},
    {"room, the key found",
     [] {
         GameState::helpPending = false;
         return static_cast<BaseScene*>(MainScene::create());
     },
     [](BaseScene* s) { pressTagged(static_cast<MainScene*>(s), MainScene::kRoomKeyTag); },
     "wait 3.6"},
    {"wall, the bars", [] { return static_cast<BaseScene*>(WindowScene::create()); },
     [](BaseScene* s) { pressTagged(static_cast<WindowScene*>(s), WindowScene::kFirstBarsTag); },
     "wait 1.5"},
    {"keyhole, no key", [] { return static_cast<BaseScene*>(LockScene::create()); },
     [](BaseScene* s) { pressTagged(static_cast<LockScene*>(s), LockScene::kKeyholeTag); },
     "wait 0.9"},
};

TEST(TimedMessage, EachScreensMessageHoldsTheScreenWhileItShowsAndThenGoes) {
    for (const MessageCase& c : kCases) {
        DriverSession session;
        ASSERT_TRUE(session.launch());
        session.run("frames 2");
        MenuItemFont::setFontSize(24);
        BaseScene* screen = c.make();
        session.show(screen);
        session.run("frames 1");
        const int labels = countLabels(screen);
        const unsigned int held = screen->getReferenceCount();

        c.bringUp(screen);
        session.run("frames 1");
        EXPECT_EQ(countLabels(screen), labels + 1) << c.name;
        EXPECT_EQ(screen->getReferenceCount(), held + 1) << c.name;

        session.run(c.gone);
        EXPECT_EQ(countLabels(screen), labels) << c.name;
        EXPECT_EQ(screen->getReferenceCount(), held) << c.name;
    }
}

}  // namespace
