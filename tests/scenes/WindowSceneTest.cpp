#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/MainScene.h"
#include "scenes/WindowScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

const std::string kBars = "栅栏很硬，根本拆不下来。";
const std::string kDoor = "这原来是个门，被堵死了。";
const char* const kToKeyhole = "scene replace LockScene";

class Wall : public ScreenTest {
protected:
    void enter() {
        layer = WindowScene::create();
        ScreenTest::enter(layer, "WindowScene");
    }

    // The messages now on the wall, oldest first.
    std::vector<Label*> messageLabels() const {
        std::vector<Label*> labels;
        for (Node* child : layer->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label != nullptr && child->getTag() != BaseScene::kCountdownLabelTag) {
                labels.push_back(label);
            }
        }
        return labels;
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (Label* label : messageLabels()) {
            texts.push_back(label->getString());
        }
        return texts;
    }

    WindowScene* layer = nullptr;
};

TEST_F(Wall, EachPanelAnswersWithItsMessageEdgesIncluded) {
    const struct {
        const char* click;
        std::vector<std::string> shown;
    } kCases[] = {
        // Each barred opening by a corner of its box, and inside.
        {"click 51 490", {kBars}},
        {"click 226 453 right", {kBars}},
        {"click 300 480", {kBars}},
        {"click 420 460 middle", {kBars}},
        // The blocked door's top-right corner, (225, 71) + 150 x 165.
        {"click 375 236", {kDoor}},
        {"click 300 100", {kDoor}},
        // Beside every panel: nothing.
        {"click 40 300", {}},
        {"click 376 236", {}},
        {"click 50 490", {}},
    };
    enter();
    for (const auto& c : kCases) {
        const std::string trace = session.run(c.click);
        EXPECT_EQ(messages(), c.shown) << c.click;
        EXPECT_EQ(countTraceLines(trace, "re:.* (scene|audio) .*"), 0) << c.click;
        session.run("wait 1.5");
    }
}

TEST_F(Wall, MessagesStackAndEachFadesOnItsOwnSchedule) {
    enter();
    const std::string clickBars = clickOn(WindowScene::kFirstBarsTag);
    session.run(clickBars + "\nwait 0.3\n" + clickBars + "\n" +
                clickOn(WindowScene::kBlockedDoorTag));
    EXPECT_EQ(messages(), (std::vector<std::string>{kBars, kBars, kDoor}));
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re: +Label .* pos=\(240,320\) .* opacity=255 .*text="栅栏很硬，根本拆不下来。" font="楷体" fontsize=30 .*)"}));

    // Each stands at full opacity for 0.4 s, fades and is gone 1.4 s after its click.
    session.run("wait 0.25");
    const std::vector<Label*> labels = messageLabels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_LT(labels[0]->getOpacity(), 255);
    EXPECT_EQ(labels[2]->getOpacity(), 255);
    session.run("wait 0.9");
    EXPECT_EQ(messages(), (std::vector<std::string>{kBars, kDoor}));
    session.run("wait 0.4");
    EXPECT_TRUE(messages().empty());
}

TEST_F(Wall, TheWayToTheKeyholeLeadsThereKeyOrNoKey) {
    for (const bool keyFound : {false, true}) {
        GameState::keyHidden = !keyFound;
        enter();
        // Its box: (215, 240) + 50 x 50, corner included.
        const std::string trace = session.run("click 265 290\nframes 1");
        EXPECT_TRUE(traceHasInOrder(trace, {anyTime(kToKeyhole)})) << "key found: " << keyFound;
    }
}

TEST_F(Wall, TheRoomsWindowLeadsHereAndBackLeadsToANewRoom) {
    GameState::helpPending = false;
    session.show(MainScene::create());
    session.run("frames 1");
    EXPECT_TRUE(traceHasInOrder(session.run(clickOn(MainScene::kWindowTag) + "\nframes 1"),
                                {anyTime("scene replace WindowScene")}));

    EXPECT_TRUE(
        traceHasInOrder(session.run(clickOn(WindowScene::kWindowBackItemTag) + "\nframes 1"),
                        {anyTime("scene replace MainScene")}));
    // A right release there is no menu click.
    enter();
    const std::string rightClick = clickOn(WindowScene::kWindowBackItemTag, "right");
    EXPECT_EQ(countTraceLines(session.run(rightClick + "\nframes 1"), "re:.* scene .*"), 0);
}

}  // namespace
