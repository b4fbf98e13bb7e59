/*
 * Drives MainScene, the room, through the recording session and checks its layout, help panel,
 * pause handling, key pickup and television. The fixture's enter shows a new room and waits 0.5 s.
 * While the director is paused, the switch only happens on a 0.25 s frame. GameState statics link
 * the tests to the scene: helpPending decides whether entry pauses and opens the panel. keyHidden
 * and bagItems track the key, and questions feeds the television. Dumps are matched by regex with
 * indentation showing depth. The state command prints a line holding timeLeft, keyHidden and the
 * bag's item ids.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenTest.h"
#include "cocos2d.h"
#include "scenes/MainScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// The help panel's dark layer, tag 1001, matched at any depth through the leading " +".
const char* const kHelpPanel = "re: +LayerColor tag=1001 .*";
// The doubled escapes leave the regex a literal backslash-n, the form the dump prints the
// message's line break in.
const char* const kKeyMessage = "re: +Label .*text=\"你找到了一条钥匙，\\\\n在物品栏查看。\".*";

class Room : public ScreenTest {
protected:
    // Enters a new room; while the director is paused the switch waits for a 0.25 s frame.
    std::string enter() {
        session.show(MainScene::create());
        const std::string trace = session.run("wait 0.5");
        EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene replace MainScene")})) << trace;
        return trace;
    }

    // The first room of a game, its help panel already closed.
    void enterAfterHelp() {
        GameState::helpPending = false;
        enter();
    }

    // The state line with the key taken, at whatever time the clock shows.
    static std::string bagLine(const std::string& ids) {
        // Nine bag slots listed by item id, 0 for an empty slot; keyHidden=0 means the key has
        // been taken.
        return "re:[0-9.]+ state timeLeft=[0-9.]+ keyHidden=0 .* bag=" + ids;
    }
};

TEST_F(Room, LaysOutThePictureHotSpotsAndTextItems) {
    // A different global size is set first so the check below shows that the room sets 24 for its
    // text items and leaves it at 24.
    MenuItemFont::setFontSize(32);
    enterAfterHelp();
    const std::string dump = session.run("dump");
    EXPECT_TRUE(traceHasInOrder(
        dump,
        {R"(re:    Sprite .* pos=\(240,320\) .*frame="mishi4.png")",
         R"(re:      Menu .* pos=\(0,0\) anchor=\(0,0\) .*)",
         R"(re:        MenuItemImage tag=1 .* pos=\(111,412\) anchor=\(0,0\) .*frame="mishi4_TV.png")",
         R"(re:          Sprite .* visible=0 .*frame="mishi4_TV_Click.png")",
         R"(re:        MenuItemImage tag=6 .* pos=\(328,43\) anchor=\(0,0\) .*frame="mishi4-key.png")",
         R"(re:        MenuItemImage tag=2 .* pos=\(44,26\) anchor=\(0,0\) .*frame="mishi4_Bed.png")",
         R"(re:          Sprite .* visible=0 .*frame="mishi4_Bed_Click.png")",
         R"(re:        MenuItemImage tag=3 .* pos=\(219,437\) anchor=\(0,0\) .*frame="mishi4_Window.png")",
         R"(re:          Sprite .* visible=0 .*frame="mishi4_Window_Click.png")",
         R"(re:        MenuItemFont tag=4 .* pos=\(0,0\) anchor=\(0,0\) .*text="游戏帮助/暂停" .*fontsize=24 color=\(150,20,20\))",
         R"(re:        MenuItemFont tag=301 .*text="菜单" .*fontsize=24 color=\(255,255,255\))",
         R"(re:        MenuItemFont tag=302 .*text="物品栏" .*fontsize=24 color=\(255,255,255\))",
         R"(re:    Label tag=800 z=1000 .*)"}))
        << dump;
    EXPECT_EQ(MenuItemFont::getFontSize(), 24);

    // The pause menu and inventory items stand flush right, one above the other.
    Node* menu = Director::getInstance()
                     ->getRunningScene()
                     ->getChildren()
                     .front()
                     ->getChildren()
                     .front()
                     ->getChildren()
                     .front();
    // The path runs from the scene through the layer and the background sprite to the menu,
    // matching the dump's nesting.
    Node* pauseMenu = menu->getChildByTag(MainScene::kPauseMenuItemTag);
    Node* bag = menu->getChildByTag(MainScene::kInventoryItemTag);
    ASSERT_NE(pauseMenu, nullptr);
    ASSERT_NE(bag, nullptr);
    // Both items stand against the right edge at x 480; the pause menu sits on the bottom and the
    // bag right above it, at the pause menu's height.
    EXPECT_FLOAT_EQ(pauseMenu->getPositionX() + pauseMenu->getContentSize().width, 480);
    EXPECT_FLOAT_EQ(pauseMenu->getPositionY(), 0);
    EXPECT_FLOAT_EQ(bag->getPositionX() + bag->getContentSize().width, 480);
    EXPECT_FLOAT_EQ(bag->getPositionY(), pauseMenu->getContentSize().height);
}

TEST_F(Room, FirstRoomOfAGameHoldsTheClockUntilContinue) {
    // helpPending is left as the fixture found it, so this is the first room of a game and entry
    // pauses music and the director before the switch.
    const std::string entry = enter();
    EXPECT_TRUE(traceHasInOrder(
        entry, {anyTime("audio music-pause"), anyTime("audio effect sound/dong.wav loop=0"),
                anyTime("director pause"), anyTime("scene replace MainScene")}));

    // Three seconds later the game is still paused and the state line still matches a new game's.
    const std::string shown = session.run("wait 3\nstate\ndump");
    EXPECT_TRUE(traceHasInOrder(
        shown,
        {anyTime(newGameStateLine(false)), "paused: 1", R"(re:    Sprite .*frame="mishi4.png")",
         R"(re:    LayerColor tag=1001 .* opacity=140 .*color=\(0,0,0\))",
         R"(re:      Label .* pos=\(134,517\) anchor=\(0,0\) .*text="说明:" font="楷体" fontsize=45 .*)",
         R"(re:      Label .* pos=\(240,320\) anchor=\(0.5,0.5\) size=\(336,320\) .*text="不断回答选择题，来增加生存时间。答对一题，增加12.5秒。答错一题，减少3.3秒时间。" font="楷体" fontsize=25 .*)",
         R"(re:      Label .* pos=\(240,200\) .* size=\(336,320\) .*text="积累时间，想办法逃离这里！" font="楷体" fontsize=50 .*)",
         R"(re:      Label .* pos=\(240,40\) .* size=\(336,320\) .*text="点击电视开始回答选择题\\n点击窗口检查窗口\\n点击床睡觉，菜单键掀枕头" font="楷体" fontsize=25 .*)",
         R"(re:        MenuItemFont tag=5 .* pos=\(270,79\) anchor=\(0,0\) .*text="继续游戏" .*color=\(255,0,0\))",
         R"(re:    Label tag=800 z=1000 .*)"}))
        << shown;

    const std::string resumed =
        session.run(clickOn(MainScene::kContinueItemTag) + "\nwait 1.05\ndump");
    EXPECT_TRUE(traceHasInOrder(
        resumed, {anyTime("audio music-resume"), anyTime("director resume"), "paused: 0"}));
    EXPECT_EQ(countTraceLines(resumed, kHelpPanel), 0);
    // Only the roughly one second after Continue counts; the three paused seconds did not, so 60
    // drops to about 59.
    EXPECT_NEAR(GameState::timeLeft, 59, 0.11);
}

TEST_F(Room, HelpItemAddsAPanelAndEachContinueTakesOneAway) {
    enter();
    // A second panel is stacked on the first, with the same sound once more.
    const std::string second = session.run(clickOn(MainScene::kHelpItemTag) + "\nwait 0.5\ndump");
    EXPECT_EQ(countTraceLines(second, anyTime("audio effect sound/dong.wav loop=0")), 1);
    EXPECT_EQ(countTraceLines(second, kHelpPanel), 2);

    const std::string first =
        session.run(clickOn(MainScene::kContinueItemTag) + "\nwait 0.5\ndump");
    EXPECT_EQ(countTraceLines(first, kHelpPanel), 1);
    // The game resumes at the first Continue even though one panel is still open.
    EXPECT_TRUE(
        traceHasInOrder(first, {anyTime("audio music-resume"), anyTime("director resume")}));

    const std::string last = session.run(clickOn(MainScene::kContinueItemTag) + "\nwait 0.5\ndump");
    EXPECT_EQ(countTraceLines(last, kHelpPanel), 0);

    // Once the game runs, the help item pauses it again.
    const std::string again = session.run(clickOn(MainScene::kHelpItemTag) + "\nwait 0.5\ndump");
    // A help click on a running game pauses music and the director again and shows the panel.
    EXPECT_TRUE(traceHasInOrder(
        again, {anyTime("audio music-pause"), anyTime("director pause"), "paused: 1", kHelpPanel}));
}

TEST_F(Room, LaterRoomsOpenNoPanel) {
    enter();
    // Closing the first panel lets the next room open without pausing or playing anything.
    session.run(clickOn(MainScene::kContinueItemTag) + "\nwait 0.5");
    std::string trace = enter();
    trace += session.run("dump");
    EXPECT_EQ(countTraceLines(trace, "re:.* (director pause|audio .*)"), 0) << trace;
    EXPECT_EQ(countTraceLines(trace, kHelpPanel), 0);
}

TEST_F(Room, ThePanelLeavesTheRoomClickable) {
    enter();
    // The room under the panel still takes clicks: the key is picked up although the game is
    // paused.
    session.run(clickOn(MainScene::kRoomKeyTag) + "\nwait 0.5");
    EXPECT_FALSE(GameState::keyHidden);
    EXPECT_EQ(GameState::bagItems[0]->itemId, 502);

    // Leaving through the television keeps the game paused in the quiz.
    const std::string left =
        session.run(clickOn(MainScene::kTelevisionTag) + "\nwait 1\nstate\ndump");
    // The quiz opens with the clock still at 60 and the director still paused.
    EXPECT_TRUE(traceHasInOrder(left, {anyTime("scene replace QuestionScene"),
                                       "re:[0-9.]+ state timeLeft=60 .*", "paused: 1"}))
        << left;
}

TEST_F(Room, KeyGoesIntoTheBagAndTheMessageLivesThreeAndAHalfSeconds) {
    enterAfterHelp();
    const std::string clickKey = clickOn(MainScene::kRoomKeyTag);
    const std::string picked = session.run(clickKey + "\nstate\ndump");
    // The key, id 502, takes the first slot, the key picture on the floor is hidden, and a message
    // label appears in the middle of the screen.
    EXPECT_TRUE(traceHasInOrder(
        picked,
        {bagLine("502,0,0,0,0,0,0,0,0"), R"(re:        MenuItemImage tag=6 .* visible=0 .*)",
         R"(re:    Label .* pos=\(240,320\) anchor=\(0.5,0.5\) .*font="楷体" fontsize=34 .*)"}))
        << picked;
    EXPECT_EQ(countTraceLines(picked, kKeyMessage), 1);
    EXPECT_EQ(countTraceLines(picked, "re:.* audio .*"), 0);
    EXPECT_EQ(GameState::bagItems[0]->imageName, "Item-key1.png");
    EXPECT_TRUE(GameState::bagItems[0]->description.empty());

    // A second click where the key was takes nothing.
    EXPECT_TRUE(
        traceHasInOrder(session.run(clickKey + "\nstate"), {bagLine("502,0,0,0,0,0,0,0,0")}));

    // The message is still there at 3.3 s and gone by 3.5 s.
    EXPECT_EQ(countTraceLines(session.run("wait 3.3\ndump"), kKeyMessage), 1);
    EXPECT_EQ(countTraceLines(session.run("wait 0.2\ndump"), kKeyMessage), 0);

    // A new room leaves out the key item altogether once the key has been taken.
    enter();
    const std::string later = session.run("dump");
    EXPECT_EQ(countTraceLines(later, "re: +MenuItemImage tag=6 .*"), 0) << later;
}

TEST_F(Room, KeyFoundAfterTheNoteTakesTheSecondSlot) {
    auto note = std::make_unique<BagItem>();
    note->imageName = "Item-Text1.png";
    note->itemId = kNoteItemId;
    BagItem::addToBag(std::move(note));
    enterAfterHelp();
    // The note, id 501, already fills the first slot, so the key goes into the second.
    EXPECT_TRUE(traceHasInOrder(session.run(clickOn(MainScene::kRoomKeyTag) + "\nstate"),
                                {bagLine("501,502,0,0,0,0,0,0,0")}));
}

TEST_F(Room, TelevisionAsksAQuestionUnlessTheLibraryIsEmpty) {
    enterAfterHelp();
    // The library's question pictures are numbered 1 to 4, and any one of them may be chosen.
    const std::string asked = session.run(clickOn(MainScene::kTelevisionTag) + "\nframes 1\ndump");
    EXPECT_TRUE(traceHasInOrder(asked, {anyTime("scene replace QuestionScene"),
                                        R"(re:    Sprite .*frame="Question-[1-4].png")"}))
        << asked;

    enterAfterHelp();
    // With the library empty, a television click only logs: no scene change and no sound.
    GameState::questions.clear();
    const std::string dark = session.run(clickOn(MainScene::kTelevisionTag) + "\nframes 2");
    EXPECT_TRUE(traceHasInOrder(dark, {anyTime("log MainScene: the question library is empty; "
                                               "the television stays dark")}));
    EXPECT_EQ(countTraceLines(dark, "re:.* (scene|audio) .*"), 0) << dark;
}

}  // namespace
