// Two presses within one frame, on every item and hot spot of every screen, must do what one
// press does: the second comes before the player has seen anything of the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "scenes/BedScene.h"
#include "scenes/GameOverScene.h"
#include "scenes/GameWin.h"
#include "scenes/LockScene.h"
#include "scenes/MainScene.h"
#include "scenes/QuestionScene.h"
#include "scenes/StartScene.h"
#include "scenes/StoryScene.h"
#include "scenes/WindowScene.h"
#include "state/BagItem.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// A node of a `dump`, as far as pressing it needs.
struct DumpedNode {
    std::string kind;
    int tag = -1;
    Rect box;
    bool shown = true;  // visible, and every ancestor too
};

std::vector<DumpedNode> nodesOf(const std::string& trace) {
    static const std::regex node(R"(^( *)(\w+) (.*)$)");
    static const std::regex tag(R"(\btag=(-?\d+))");
    static const std::regex box(R"(\bbox=\(([-\d.e]+),([-\d.e]+),([-\d.e]+),([-\d.e]+)\))");
    std::vector<DumpedNode> nodes;
    std::vector<bool> shownAtDepth;
    std::istringstream lines(trace.substr(trace.rfind(" dump\n")));
    std::string line;
    std::getline(lines, line);
    for (std::smatch found; std::getline(lines, line);) {
        if (!std::regex_match(line, found, node) || found[1].length() % 2 != 0) {
            continue;
        }
        const size_t depth = static_cast<size_t>(found[1].length()) / 2;
        const std::string fields = found[3];
        DumpedNode dumped;
        dumped.kind = found[2];
        std::smatch value;
        if (std::regex_search(fields, value, tag)) {
            dumped.tag = std::stoi(value[1]);
        }
        if (std::regex_search(fields, value, box)) {
            dumped.box = Rect(std::stof(value[1]), std::stof(value[2]), std::stof(value[3]),
                              std::stof(value[4]));
        }
        shownAtDepth.resize(depth);
        dumped.shown = fields.find("visible=0") == std::string::npos &&
                       (depth == 0 || shownAtDepth[depth - 1]);
        shownAtDepth.push_back(dumped.shown);
        nodes.push_back(dumped);
    }
    return nodes;
}

// The middle of the part of the box inside the view; none when nothing of it is.
bool aimAt(const Rect& box, Vec2& point) {
    const float left = std::max(box.getMinX(), 0.0f);
    const float right = std::min(box.getMaxX(), 480.0f);
    const float bottom = std::max(box.getMinY(), 0.0f);
    const float top = std::min(box.getMaxY(), 640.0f);
    if (right - left < 1 || top - bottom < 1) {
        return false;
    }
    point = Vec2((left + right) / 2, (bottom + top) / 2);
    return true;
}

// What may be pressed: every menu item, and every tagged picture (the hot spots are among them).
std::vector<Vec2> pressPointsOf(const std::string& trace) {
    std::vector<Vec2> points;
    for (const DumpedNode& node : nodesOf(trace)) {
        const bool item = node.kind.rfind("MenuItem", 0) == 0;
        const bool picture = node.kind == "Sprite" && node.tag != -1;
        Vec2 point;
        if (node.shown && (item || picture) && aimAt(node.box, point)) {
            points.push_back(point);
        }
    }
    return points;
}

std::string at(const Vec2& point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

// A left press and release at the point, then the frame that shows it.
std::string click(const Vec2& point) {
    return "down " + at(point) + "\nup " + at(point) + "\nframes 1\n";
}

// Clicks the first shown node of the kind with the tag, found in a fresh dump.
void press(DriverSession& session, const std::string& kind, int tag) {
    for (const DumpedNode& node : nodesOf(session.run("dump"))) {
        Vec2 point;
        if (node.kind == kind && node.tag == tag && node.shown && aimAt(node.box, point)) {
            session.run(click(point) + "frames 1");
            return;
        }
    }
    ADD_FAILURE() << "no " << kind << " tagged " << tag << " on the screen";
}

void show(DriverSession& session, Layer* layer) {
    session.show(layer);
    session.run("frames 1");
}

void addToBag(int32_t id, const char* picture) {
    auto item = std::make_unique<BagItem>();
    item->imageName = picture;
    item->itemId = id;
    BagItem::addToBag(std::move(item));
}

// A room whose help panel has been seen, with the pause menu or the inventory pushed over it.
void pushOverRoom(DriverSession& session, int itemTag) {
    GameState::helpPending = false;
    show(session, MainScene::create());
    press(session, "MenuItemFont", itemTag);
}

struct ScreenCase {
    const char* name;  // the test's name
    // Puts the screen up in a session just launched, on the title.
    std::function<void(DriverSession&)> enter;
};

const ScreenCase kScreens[] = {
    {"Title", [](DriverSession&) {}},
    {"NameEntry", [](DriverSession& s) { show(s, StartScene::create()); }},
    {"StoryFirstPage", [](DriverSession& s) { show(s, StoryScene::create()); }},
    {"StoryFirstVoicedPage",
     [](DriverSession& s) {
         show(s, StoryScene::create());
         for (int page = 1; page <= 5; ++page) {
             press(s, "MenuItemImage", -1);
         }
     }},
    {"RoomWithTheKey",
     [](DriverSession& s) {
         GameState::helpPending = false;
         show(s, MainScene::create());
     }},
    {"RoomUnderTheHelpPanel", [](DriverSession& s) { show(s, MainScene::create()); }},
    {"Quiz", [](DriverSession& s) { show(s, QuestionScene::create(*GameState::questions[0])); }},
    {"Bed", [](DriverSession& s) { show(s, BedScene::create()); }},
    {"BedNoteUncoveredRestDialogOpen",
     [](DriverSession& s) {
         show(s, BedScene::create());
         press(s, "Sprite", BedScene::kPillowTag);
         press(s, "MenuItemFont", BedScene::kRestItemTag);
     }},
    {"InventoryWithNoteAndKey",
     [](DriverSession& s) {
         addToBag(kNoteItemId, "Item-Text1.png");
         addToBag(kKeyItemId, "Item-key1.png");
         pushOverRoom(s, MainScene::kInventoryItemTag);
     }},
    {"InventoryNoteOpen",
     [](DriverSession& s) {
         addToBag(kNoteItemId, "Item-Text1.png");
         pushOverRoom(s, MainScene::kInventoryItemTag);
         press(s, "Sprite", kNoteItemId);
     }},
    {"PauseMenu", [](DriverSession& s) { pushOverRoom(s, MainScene::kPauseMenuItemTag); }},
    {"Window", [](DriverSession& s) { show(s, WindowScene::create()); }},
    {"KeyholeWithoutTheKey", [](DriverSession& s) { show(s, LockScene::create()); }},
    {"KeyholeWithTheKeyDialogOpen",
     [](DriverSession& s) {
         GameState::keyHidden = false;
         show(s, LockScene::create());
         press(s, "Sprite", LockScene::kKeyholeTag);
     }},
    {"GameOverItemsShown",
     [](DriverSession& s) {
         show(s, GameOverScene::create());
         s.run("wait 10.5");
     }},
    {"EndingReplayItemShown",
     [](DriverSession& s) {
         show(s, GameWin::create());
         s.run("wait 26");
     }},
};

// Enters the screen in a session just launched, on the title.
void enter(DriverSession& session, const ScreenCase& screen) {
    ASSERT_TRUE(session.launch());
    session.run("frames 2");
    // The room leaves text items at this size for every later screen.
    MenuItemFont::setFontSize(24);
    screen.enter(session);
    session.run("frames 1");
}

// The game state, the counts and the screen. A dump lays out new texts, which makes their
// textures, so one is made before the look. Freed objects wait for the end of the frame, so the
// count of live objects is left out: a press on a text item starts and stops its zoom.
std::string lookAt(DriverSession& session) {
    static const std::regex liveObjects(" refs=[0-9]+");
    session.run("dump");
    return std::regex_replace(session.run("state\nstats\ndump"), liveObjects, "");
}

std::string pressAt(const Vec2& point) {
    return "down " + at(point) + "\nup " + at(point);
}

class DoublePress : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(DoublePress, WithinOneFrameEveryItemDoesWhatOnePressDoes) {
    const ScreenCase& screen = GetParam();
    std::vector<Vec2> points;
    {
        DriverSession session;
        enter(session, screen);
        const std::string dump = session.run("dump");
        points = pressPointsOf(dump);
        ASSERT_FALSE(points.empty()) << dump;
    }
    for (const Vec2& point : points) {
        DriverSession session;
        enter(session, screen);
        session.run(pressAt(point));
        const std::string once = lookAt(session);
        const std::string second = session.run(pressAt(point));
        EXPECT_EQ(second, "") << "pressed at " << at(point);
        EXPECT_EQ(lookAt(session), once) << "pressed at " << at(point);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, DoublePress, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& screen) {
                             return std::string(screen.param.name);
                         });

}  // namespace
