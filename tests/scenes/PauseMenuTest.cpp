/*
 * Tests the pause menu pushed over the room. The fixture sets both volumes to 1. enterRoom shows a
 * MainScene with or without its help panel, openMenu clicks the room's pause item and waits for
 * the push, and layer() finds the MenuScene on the running scene. The room must be entered before
 * openMenu, since the pause item belongs to it. Tests check what the sliders do to
 * SimpleAudioEngine and to the SDL_mixer volumes, that GameState::timeLeft stops while the menu is
 * open, the layout through world-space boxes, the clock speed kept in SettingsStore, and the
 * settings file written when the menu goes. Back pops to MainScene, Restart replaces with
 * StoryScene, and Quit ends the director.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ScreenTest.h"
#include "SimpleAudioEngine.h"
#include "cocos2d.h"
#include "scenes/MainScene.h"
#include "scenes/MenuScene.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "tests/support/DriverSession.h"
#include "tests/support/TempFolder.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

namespace {

// The menu's sliders, 300 wide, are centred on x 240: a click at x 165 is a quarter along.

std::string clickBack() {
    // Each helper ends with a frame, so the pop or replace it causes shows up in the same trace.
    return clickOn(MenuScene::kPauseBackItemTag) + "\nframes 1\n";
}

std::string clickRestart() {
    return clickOn(MenuScene::kPauseRestartItemTag) + "\nframes 1\n";
}

class PauseMenu : public ScreenTest {
protected:
    // The audio engine is one shared instance, so each test starts with both volumes at 1 whatever
    // an earlier test left.
    void SetUp() override {
        ScreenTest::SetUp();
        SimpleAudioEngine::getInstance()->setEffectsVolume(1);
        SimpleAudioEngine::getInstance()->setBackgroundMusicVolume(1);
    }

    // A room entered with the help panel already seen, unless asked for.
    // With the help panel the director is paused: its frames come every 0.25 s.
    void enterRoom(bool withHelpPanel = false) {
        GameState::helpPending = withHelpPanel;
        session.show(MainScene::create());
        // While the help panel pauses the director, 0.6 s is enough for at least two of its
        // quarter-second frames, one of which carries the replace line.
        ASSERT_TRUE(traceHasInOrder(session.run(withHelpPanel ? "wait 0.6" : "frames 1"),
                                    {anyTime("scene replace MainScene")}));
    }
    // settle is added after the first frame. Over a paused room a wait of 0.6 s is passed, because
    // a single frame would not be enough there.
    void openMenu(const char* settle = "") {
        ASSERT_TRUE(traceHasInOrder(
            session.run(clickOn(MainScene::kPauseMenuItemTag) + "\nframes 1\n" + settle),
            {anyTime("scene push MenuScene")}));
    }
    // Expects the MenuScene to be the running scene's first child. If it is not, dynamic_cast
    // gives null.
    static MenuScene* layer() {
        return dynamic_cast<MenuScene*>(
            Director::getInstance()->getRunningScene()->getChildren().front());
    }
    static float effectsVolume() { return SimpleAudioEngine::getInstance()->getEffectsVolume(); }
    static float musicVolume() {
        return SimpleAudioEngine::getInstance()->getBackgroundMusicVolume();
    }
};

// Effects are set to 0.5 before the menu opens, so the slider values 0.5 and 1 come from the
// engine. No volume line in the trace shows that opening and leaving the menu write no volume.
TEST_F(PauseMenu, ShowsTheVolumesInEffectAndThreeItemsAndChangesNoVolumeOnOpening) {
    enterRoom();
    SimpleAudioEngine::getInstance()->setEffectsVolume(0.5f);
    session.run("frames 1");
    std::string trace = session.run(clickOn(MainScene::kPauseMenuItemTag) + "\nframes 1\ndump");
    // The two runs are joined so that the pop after Back can be matched after the dump.
    trace += session.run(clickBack());
    EXPECT_TRUE(traceHasInOrder(
        trace, {"stack: MainScene < MenuScene",
                R"(re:    ControlSlider tag=20 z=0 pos=\(240,40\) .*value=0.5 min=0 max=1)",
                R"(re:    Label .*text="音效" font="楷体" fontsize=24 .*)",
                R"(re:    ControlSlider tag=21 z=0 pos=\(240,120\) .*value=1 min=0 max=1)",
                R"(re:    Label .*text="背景音乐" font="楷体" fontsize=24 .*)",
                R"(re:    Menu tag=-1 z=0 pos=\(240,620\) .*)",
                R"(re:      MenuItemFont tag=1 z=0 pos=\(0,0\) .*text="返回游戏".*)",
                R"(re:      MenuItemFont tag=2 z=1 pos=\(0,-35\) .*text="重新开始".*)",
                R"(re:      MenuItemFont tag=3 z=2 pos=\(0,-70\) .*text="退出游戏".*)",
                anyTime("scene pop MainScene")}));
    EXPECT_EQ(countTraceLines(trace, "re:.* audio .*volume .*"), 0) << trace;
    EXPECT_FLOAT_EQ(effectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(musicVolume(), 1);
}

// Each caption stands right above its own slider, clear of the track and the thumb.
TEST_F(PauseMenu, SliderCaptionsStandRightAboveTheirSliders) {
    enterRoom();
    openMenu();
    auto* layer =
        dynamic_cast<MenuScene*>(Director::getInstance()->getRunningScene()->getChildren().front());
    ASSERT_NE(layer, nullptr);
    const std::vector<Node*>& children = layer->getChildren();
    // The two sliders with their captions, the items, the clock's row and its caption.
    ASSERT_EQ(children.size(), 7u);
    for (size_t slider : {0u, 2u}) {
        auto* label = dynamic_cast<Label*>(children[slider + 1]);
        ASSERT_NE(label, nullptr);
        const Rect caption = label->getBoundingBox();
        const Rect track = children[slider]->getBoundingBox();
        // The caption's bottom must equal the track's top exactly, so the two touch without
        // overlapping.
        EXPECT_FLOAT_EQ(caption.getMinY(), track.getMaxY()) << label->getString();
        EXPECT_FLOAT_EQ(caption.getMidX(), track.getMidX()) << label->getString();
    }
}

// A slider moved by a click a quarter along it: the volume it sets, in the trace and in the
// audio engine and its mixer, and the other volume left alone.
struct SliderCase {
    const char* name;
    float y;
    const char* traced;
    const char* untouched;
};

// The sliders span x 90 to 390, so a click at 165 sets (165 − 90) / 300 = 0.25. The mixer's scale
// of 128 turns that into 0.25 × 128 = 32, while the untouched volume stays at 128.
TEST_F(PauseMenu, EachSliderSetsOnlyItsOwnVolumeAndTheSoundGetsQuieter) {
    const std::vector<SliderCase> cases = {
        {"effects", 40, "audio effects-volume 0.25", "music-volume"},
        {"music", 120, "audio music-volume 0.25", "effects-volume"},
    };
    for (const SliderCase& slider : cases) {
        // Reset on every case, since the previous case lowered one of the volumes.
        SimpleAudioEngine::getInstance()->setEffectsVolume(1);
        SimpleAudioEngine::getInstance()->setBackgroundMusicVolume(1);
        enterRoom();
        openMenu();
        const std::string trace =
            session.run("click 165 " + std::to_string(slider.y) + "\nframes 1");
        EXPECT_TRUE(traceHasInOrder(trace, {anyTime(slider.traced)})) << slider.name << trace;
        EXPECT_EQ(countTraceLines(trace, std::string("re:.* ") + slider.untouched + " .*"), 0)
            << slider.name;
        const bool effects = std::string(slider.name) == "effects";
        EXPECT_FLOAT_EQ(effectsVolume(), effects ? 0.25f : 1) << slider.name;
        EXPECT_FLOAT_EQ(musicVolume(), effects ? 1 : 0.25f) << slider.name;
        // The mixer's own volumes, out of 128.
        EXPECT_EQ(Mix_Volume(-1, -1), effects ? 32 : 128) << slider.name;
        EXPECT_EQ(Mix_VolumeMusic(-1), effects ? 128 : 32) << slider.name;
        session.run(clickBack());
    }
}

// Pressing at 390, the slider's right end, gives 1. Moving to 300 gives (300 − 90) / 300 = 0.7,
// and moving to 90 gives 0, which the release keeps.
TEST_F(PauseMenu, DraggingTheThumbMakesTheVolumeFollowIt) {
    enterRoom();
    openMenu();
    const std::string trace =
        session.run("down 390 40\nmove 300 40\nmove 90 40\nup 90 40\nframes 1");
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime("audio effects-volume 1"), anyTime("audio effects-volume 0.7"),
                anyTime("audio effects-volume 0")}));
    EXPECT_FLOAT_EQ(effectsVolume(), 0);
}

TEST_F(PauseMenu, ReopenedItShowsTheLoweredVolumesAndKeepsThem) {
    enterRoom();
    openMenu();
    // Lowers both volumes to 0.25 before Back, so the reopened menu has to read them back from the
    // engine.
    session.run("click 165 40\nclick 165 120\n" + clickBack());
    openMenu();
    const std::string trace = session.run("dump");
    EXPECT_TRUE(traceHasInOrder(trace, {"re:    ControlSlider tag=20 .*value=0.25 .*",
                                        "re:    ControlSlider tag=21 .*value=0.25 .*"}));
    EXPECT_EQ(countTraceLines(trace, "re:.* audio .*volume .*"), 0) << trace;
    EXPECT_FLOAT_EQ(effectsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(musicVolume(), 0.25f);
}

// timeLeft does not move during three seconds with the menu open. One second after Back it has
// fallen by about one, within 0.15.
TEST_F(PauseMenu, TheCountdownStandsStillWhileItIsOpenAndGoesOnAfterBack) {
    GameState::timeLeft = 30;
    enterRoom();
    openMenu();
    const float opened = GameState::timeLeft;
    session.run("wait 3");
    EXPECT_EQ(GameState::timeLeft, opened);
    EXPECT_TRUE(traceHasInOrder(session.run(clickBack()), {anyTime("scene pop MainScene")}));
    session.run("wait 1");
    EXPECT_NEAR(GameState::timeLeft, opened - 1, 0.15);
}

TEST_F(PauseMenu, RestartStartsANewGameAtTheFirstPageOfTheNarration) {
    GameState::timeLeft = 12.5f;
    enterRoom();
    GameState::keyHidden = false;
    GameState::letterInBed = false;
    // These index bag entries 0 and 1, so the bag must already hold two entries once the room is
    // entered.
    GameState::bagItems[0]->itemId = 501;  // the note
    GameState::bagItems[1]->itemId = 502;  // the key
    openMenu();
    const std::string trace = session.run(clickRestart() + "state\ndump");
    // Restart leaves StoryScene alone on the stack with a new game state and the narration's first
    // page, and starts no music.
    EXPECT_TRUE(traceHasInOrder(
        trace, {anyTime("scene replace StoryScene"), anyTime(newGameStateLine(true)),
                "stack: StoryScene", R"(re:    Sprite tag=1 .*frame="mishi1\.png")",
                "re:    Label tag=2 .*text=\"你醒来了.*"}));
    EXPECT_EQ(countTraceLines(trace, "re:.* audio music .*"), 0);
}

// Each round enters a room, pushes the menu and restarts. The stack still being one deep
// afterwards shows that no scene is left behind.
TEST_F(PauseMenu, TenRestartsLeaveTheSceneStackOneDeep) {
    std::string stats;
    for (int restart = 0; restart < 10; ++restart) {
        enterRoom();
        openMenu();
        session.run(clickRestart());
        stats = session.run("frames 1\nstats");
    }
    EXPECT_TRUE(traceHasInOrder(stats, {"re:.* stats .* scenes=1 .*"})) << stats;
    EXPECT_EQ(Director::getInstance()->getSceneStack().size(), 1u);
}

// With the help panel up, the director stays paused through the menu. A slider click still sets
// the volume, and after Back the help panel (tag 1001) is still there with "paused: 1". Restart
// leaves the director paused too, and neither trace shows a resume.
TEST_F(PauseMenu, OverTheHelpPanelTheDirectorStaysPausedThroughBackAndRestart) {
    enterRoom(true);
    ASSERT_TRUE(Director::getInstance()->isPaused());
    openMenu("wait 0.6\n");
    // The sliders still work while everything is paused.
    EXPECT_TRUE(traceHasInOrder(session.run("click 165 40\nwait 0.6"),
                                {anyTime("audio effects-volume 0.25")}));
    const std::string back = session.run(clickBack() + "wait 0.6\ndump");
    EXPECT_TRUE(traceHasInOrder(
        back, {anyTime("scene pop MainScene"), "paused: 1", "re:    LayerColor tag=1001 .*"}));

    openMenu("wait 0.6\n");
    const std::string restart = session.run(clickRestart() + "wait 1\ndump");
    EXPECT_TRUE(traceHasInOrder(restart, {anyTime("scene replace StoryScene"), "paused: 1"}));
    EXPECT_EQ(countTraceLines(back + restart, "re:.* director resume"), 0);
}

TEST_F(PauseMenu, TwoPressesOnBackWithinOneFramePopOnlyTheMenu) {
    enterRoom();
    openMenu();
    const std::string item = middleOf(MenuScene::kPauseBackItemTag);
    const std::string press = "down " + item + "\nup " + item + "\n";
    // Two full presses on Back run before any frame. Only one pop follows, the program goes on to
    // the echo, and the stack ends one deep.
    const std::string trace = session.run(press + press + "frames 2\necho after");
    EXPECT_EQ(countTraceLines(trace, anyTime("director end")), 0) << trace;
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("scene pop MainScene"), anyTime("echo after")}));
    EXPECT_EQ(Director::getInstance()->getSceneStack().size(), 1u);
}

TEST_F(PauseMenu, QuitEndsTheProgram) {
    enterRoom();
    openMenu();
    const std::string trace =
        session.run(clickOn(MenuScene::kPauseQuitItemTag) + "\nwait 1\necho after");
    EXPECT_TRUE(traceHasInOrder(trace, {anyTime("director end")}));
    EXPECT_EQ(countTraceLines(trace, anyTime("echo after")), 0);
    EXPECT_EQ(session.lastStatus(), 0);
}

// A node's outline on the view.
Rect boxOf(const Node* node) {
    const Size size = node->getContentSize();
    return RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                    node->getNodeToWorldTransform());
}

// The comparisons are strict, so boxes that only share an edge, like a caption on its slider, do
// not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// The clock's row: its caption right above it, all of it inside the window, and nothing on the
// menu covering anything else.
TEST_F(PauseMenu, TheClocksChoicesStandInARowUnderTheirCaptionClearOfEverythingElse) {
    enterRoom();
    openMenu();
    std::vector<std::pair<std::string, Rect>> boxes;
    Label* caption = nullptr;
    for (Node* child : layer()->getChildren()) {
        if (dynamic_cast<Menu*>(child) != nullptr) {
            for (Node* item : child->getChildren()) {
                boxes.emplace_back("item " + std::to_string(item->getTag()), boxOf(item));
            }
            continue;
        }
        auto* label = dynamic_cast<Label*>(child);
        if (label != nullptr && label->getString() == "时钟速度") {
            caption = label;
        }
        boxes.emplace_back(label ? label->getString() : "slider", boxOf(child));
    }
    ASSERT_NE(caption, nullptr);
    // Eleven boxes: the two sliders, the three labels and the six items of the two menus, each
    // item counted on its own. So the clock row must be a Menu for its items to be counted
    // separately.
    ASSERT_EQ(boxes.size(), 11u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Rect& box = boxes[i].second;
        // Every box must lie inside the 480 by 640 window.
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= 480 && box.getMinY() >= 0 &&
                    box.getMaxY() <= 640)
            << boxes[i].first;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(overlap(box, boxes[j].second))
                << boxes[i].first << " / " << boxes[j].first;
        }
    }
    Node* row = layer()->getChildByTag(MenuScene::kClockRowTag);
    ASSERT_NE(row, nullptr);
    // Starting at 0, each choice must begin right of the previous one's right edge, which fixes
    // the order normal, half, stopped.
    float left = 0;
    for (int tag : {MenuScene::kClockNormalItemTag, MenuScene::kClockHalfItemTag,
                    MenuScene::kClockStoppedItemTag}) {
        const Rect item = boxOf(row->getChildByTag(tag));
        EXPECT_FLOAT_EQ(item.getMaxY(), boxOf(caption).getMinY()) << tag;
        EXPECT_GT(item.getMinX(), left) << "in the order normal, half, stopped";
        left = item.getMaxX();
    }
    EXPECT_FLOAT_EQ(boxOf(caption).getMidX(), 240);
}

// A choice marks itself and the room runs at it: ten seconds cost ten, five or none.
TEST_F(PauseMenu, AChosenSpeedIsMarkedAndTheRoomRunsAtIt) {
    // Half comes first and Normal last, so the room is left at normal speed. Starting from 60, the
    // costs 5, 0 and 10 cannot use up the time.
    const struct {
        int tag;
        ClockSpeed speed;
        float cost;
    } kChoices[] = {{MenuScene::kClockHalfItemTag, ClockSpeed::Half, 5},
                    {MenuScene::kClockStoppedItemTag, ClockSpeed::Stopped, 0},
                    {MenuScene::kClockNormalItemTag, ClockSpeed::Normal, 10}};
    GameState::timeLeft = 60;
    for (const auto& choice : kChoices) {
        enterRoom();
        openMenu();
        session.run(clickOn(choice.tag) + "\nframes 1");
        EXPECT_EQ(SettingsStore::instance().settings().clockSpeed, choice.speed) << choice.tag;
        for (const auto& other : kChoices) {
            const Color3B color = layer()
                                      ->getChildByTag(MenuScene::kClockRowTag)
                                      ->getChildByTag(other.tag)
                                      ->getColor();
            // Only the chosen item has the marked colour, and the other two are grey.
            EXPECT_EQ(color,
                      other.tag == choice.tag ? Color3B(255, 214, 64) : Color3B(150, 150, 150))
                << choice.tag << " marks " << other.tag;
        }
        session.run(clickBack());
        // Read after Back, so only the room's ten seconds are measured, within 0.11.
        const float before = GameState::timeLeft;
        session.run("wait 10");
        EXPECT_NEAR(before - GameState::timeLeft, choice.cost, 0.11) << choice.tag;
    }
}

TEST_F(PauseMenu, LeavingItWritesWhatWasSetInItAndNothingWhenNothingWas) {
    TempFolder folder;
    // The store writes into the temporary folder, so the listing shows exactly what leaving the
    // menu writes.
    SettingsStore::instance().open(folder.path());
    enterRoom();
    openMenu();
    session.run(clickBack());
    // Leaving without changing anything writes no file.
    EXPECT_EQ(folder.listing(), "");

    openMenu();
    session.run("click 165 40\n" + clickOn(MenuScene::kClockStoppedItemTag) + "\nframes 1");
    // A slider click and a clock choice still write nothing while the menu is open.
    EXPECT_EQ(folder.listing(), "") << "written when the menu goes, not at every move of a thumb";
    session.run(clickBack());
    EXPECT_EQ(folder.read(SettingsStore::kFileName),
              "# gasroom settings, written by the game and read when it starts\n"
              "effects-volume=0.25\nmusic-volume=1\nclock=stopped\n");

    // A new game from the menu keeps them too.
    openMenu();
    session.run(clickOn(MenuScene::kClockHalfItemTag) + "\nframes 1\n" + clickRestart());
    // Choosing half and then restarting from the menu also writes the file.
    EXPECT_NE(folder.read(SettingsStore::kFileName).find("clock=half\n"), std::string::npos);
    // The store is moved off this folder before the folder is dropped at the end of the test.
    SettingsStore::instance().open(std::filesystem::path());
}

}  // namespace
