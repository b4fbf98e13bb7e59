// Every text the player meets on the way out of the room and on the way to the gas, looked at
// where its letters really are: inside the 480 x 640 view, and clear of the items (menu items
// and sliders) of its own layer of the screen. Letters are found in the label's own rendering,
// so a box that hangs off the view by design (the narration's) is judged by what it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "extensions/cocos-ext.h"
#include "platform/Device.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;
using cocos2d::extension::ControlSlider;

namespace {

const Rect kView(0, 0, 480, 640);

// A moment of play: the driver commands that lead to it and the screen they lead to.
struct Stop {
    std::string moment;
    std::string commands;
    std::string screen;
};

Rect worldBox(const Node* node) {
    return RectApplyAffineTransform(
        Rect(0, 0, node->getContentSize().width, node->getContentSize().height),
        node->getNodeToWorldTransform());
}

bool strictlyInside(const Rect& box, const Vec2& p) {
    return p.x > box.getMinX() && p.x < box.getMaxX() && p.y > box.getMinY() && p.y < box.getMaxY();
}

// The centres of the label's inked pixels in view coordinates, rendered as the label renders.
std::vector<Vec2> inkOf(const Label* label) {
    FontDefinition font;
    font.fontName = label->getSystemFontName();
    font.fontSize = static_cast<int>(std::lround(label->getSystemFontSize()));
    font.dimensionWidth = static_cast<int>(label->getDimensions().width);
    font.dimensionHeight = static_cast<int>(label->getDimensions().height);
    font.hAlignment = label->getHorizontalAlignment();
    font.vAlignment = label->getVerticalAlignment();
    TextImage image;
    std::vector<Vec2> ink;
    if (!Device::getTextureDataForText(label->getString(), font, image)) {
        return ink;
    }
    const AffineTransform toWorld = label->getNodeToWorldTransform();
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            if (image.data[(static_cast<size_t>(row) * image.width + column) * 4 + 3] != 0) {
                // Image rows run top-down, node y upwards.
                ink.push_back(PointApplyAffineTransform(
                    Vec2(column + 0.5f, image.height - row - 0.5f), toWorld));
            }
        }
    }
    return ink;
}

bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* up = node->getParent(); up; up = up->getParent()) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

// A colour layer over the whole view: what was drawn before it is a screen behind a panel.
bool coversTheView(const Node* node) {
    return dynamic_cast<const LayerColor*>(node) && node->getDisplayedOpacity() > 0 &&
           worldBox(node).containsPoint(Vec2(kView.getMinX(), kView.getMinY())) &&
           worldBox(node).containsPoint(Vec2(kView.getMaxX(), kView.getMaxY()));
}

// The visible nodes in the order they are drawn.
void drawOrder(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible()) {
        return;
    }
    const std::vector<Node*> children = node->getChildrenInDrawOrder();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
        drawOrder(*child, out);
    }
    out.push_back(node);
    for (; child != children.end(); ++child) {
        drawOrder(*child, out);
    }
}

std::string describe(const Node* node) {
    std::ostringstream out;
    out << node->getClassName() << " tag=" << node->getTag();
    return out.str();
}

// One line for every text with letters off the view or on an item of its own layer.
std::vector<std::string> misplacedTexts(const std::string& moment) {
    std::vector<Node*> drawn;
    drawOrder(Director::getInstance()->getRunningScene(), drawn);
    std::vector<std::string> faults;
    for (size_t t = 0; t < drawn.size(); ++t) {
        const auto* label = dynamic_cast<const Label*>(drawn[t]);
        if (!label || label->getDisplayedOpacity() == 0) {
            continue;
        }
        const std::vector<Vec2> ink = inkOf(label);
        const std::string where = moment + ": \"" + label->getString() + "\" ";
        const auto outside = std::count_if(ink.begin(), ink.end(), [](const Vec2& p) {
            return !kView.containsPoint(p) || p.x == kView.getMaxX() || p.y == kView.getMaxY();
        });
        if (outside > 0) {
            faults.push_back(where + std::to_string(outside) + " inked pixels off the view");
        }
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Node* item = drawn[i];
            // Any item drawn over a text hides letters; under a text, a picture item is only
            // scenery, but a control (a slider, a text item) is mixed up with the letters.
            const bool control = dynamic_cast<const MenuItemLabel*>(item) ||
                                 dynamic_cast<const ControlSlider*>(item);
            if (!(control || (dynamic_cast<const MenuItem*>(item) && i > t))) {
                continue;
            }
            if (isAncestor(item, label)) {
                continue;  // a text item's own words
            }
            const auto panel = std::find_if(drawn.begin() + std::min(i, t) + 1,
                                            drawn.begin() + std::max(i, t), coversTheView);
            if (panel != drawn.begin() + std::max(i, t)) {
                continue;  // one of the two lies behind a panel over the whole view
            }
            const Rect box = worldBox(item);
            const auto under = std::count_if(
                ink.begin(), ink.end(), [&box](const Vec2& p) { return strictlyInside(box, p); });
            if (under > 0) {
                faults.push_back(where + std::to_string(under) + " inked pixels " +
                                 (i > t ? "under " : "on ") + describe(item));
            }
        }
    }
    return faults;
}

class TextPlacement : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.launch()); }

    // Runs each stop's commands and looks at the screen it leads to.
    std::string walk(const std::vector<Stop>& stops) {
        std::string report;
        for (const Stop& stop : stops) {
            session.run(stop.commands);
            EXPECT_EQ(session.lastStatus(), 0) << stop.moment;
            EXPECT_EQ(runningScreen(), stop.screen) << stop.moment;
            for (const std::string& fault : misplacedTexts(stop.moment)) {
                report += fault + "\n";
            }
        }
        return report;
    }

    // Title, name entry and every narration page, into the first room with its help panel.
    static std::vector<Stop> opening() {
        std::vector<Stop> stops = {{"title", "frames 2", "HelloWorld"},
                                   {"name entry", "click 240 128\nwait 2.1", "StartScene"},
                                   {"name typed", "click 240 430\ntext 小明", "StartScene"},
                                   {"narration page 0", "click 240 192\nwait 1.1", "StoryScene"}};
        for (int page = 1; page <= 11; ++page) {
            stops.push_back(
                {"narration page " + std::to_string(page), "click 416 30", "StoryScene"});
        }
        stops.push_back({"room with its help panel", "click 416 30\nframes 2", "MainScene"});
        stops.push_back({"room", "click 290 92\nframes 2", "MainScene"});
        return stops;
    }

    // The screen on top of the director's stack, as the driver's dump names it.
    std::string runningScreen() {
        std::istringstream dump(session.run("dump"));
        for (std::string line; std::getline(dump, line);) {
            if (line.rfind("stack: ", 0) == 0) {
                return line.substr(line.rfind(' ') + 1);
            }
        }
        return "<no stack line>";
    }

    DriverSession session;
};

TEST_F(TextPlacement, WayOutKeepsEveryTextOnTheViewAndOffTheItems) {
    std::vector<Stop> stops = opening();
    const std::vector<Stop> wayOut = {
        {"pause menu", "click 470 8\nframes 1", "MenuScene"},
        {"room after the pause menu", "click 240 620\nframes 1", "MainScene"},
        {"key found", "click 358 73\nframes 1", "MainScene"},
        {"bed", "click 184 121\nframes 1", "BedScene"},
        {"rest dialog", "click 240 60\nframes 1", "BedScene"},
        {"rest dialog at 150 seconds", "down 240 320\nmove 480 320\nup 480 320\nframes 1",
         "BedScene"},
        {"bed after the rest dialog", "click 288 256\nframes 1", "BedScene"},
        {"note found", "click 388 337\nclick 397 322\nframes 2", "BedScene"},
        {"room after the bed", "click 240 25\nframes 1", "MainScene"},
        {"inventory", "click 460 40\nframes 1", "mybagScene"},
        {"key view", "click 131 429\nframes 1", "mybagScene"},
        {"inventory after the key view", "click 240 14\nframes 1", "mybagScene"},
        {"note view", "click 240 429\nframes 1", "mybagScene"},
        {"inventory after the note view", "click 240 14\nframes 1", "mybagScene"},
        {"room after the inventory", "click 240 14\nframes 1", "MainScene"},
        {"window", "click 287 495\nframes 1", "WindowScene"},
        {"keyhole", "click 240 265\nframes 1", "LockScene"},
        {"key dialog", "click 240 320\nframes 1", "LockScene"},
        {"escape ending", "click 190 290\nframes 1", "GameWin"},
        {"ending line 1", "wait 5.5", "GameWin"},
        {"ending line 2", "wait 4.4", "GameWin"},
        {"ending line 3", "wait 4", "GameWin"},
        {"ending line 4", "wait 4", "GameWin"},
        {"ending line 5", "wait 4", "GameWin"},
        {"ending replay item", "wait 5", "GameWin"},
    };
    stops.insert(stops.end(), wayOut.begin(), wayOut.end());
    const std::string misplaced = walk(stops);
    EXPECT_TRUE(misplaced.empty()) << misplaced;
}

TEST_F(TextPlacement, WayToTheGasKeepsEveryTextOnTheViewAndOffTheItems) {
    std::vector<Stop> stops = opening();
    const std::vector<Stop> toTheGas = {
        {"window", "click 287 495\nframes 1", "WindowScene"},
        {"bars message", "click 100 530\nframes 1", "WindowScene"},
        {"blocked door message", "wait 1.5\nclick 300 150\nframes 1", "WindowScene"},
        {"keyhole", "click 240 265\nframes 1", "LockScene"},
        {"keyhole without the key", "click 240 320\nframes 1", "LockScene"},
        {"gas", "wait 65", "GameOverScene"},
        {"game over", "wait 12", "GameOverScene"},
    };
    stops.insert(stops.end(), toTheGas.begin(), toTheGas.end());
    const std::string misplaced = walk(stops);
    EXPECT_TRUE(misplaced.empty()) << misplaced;
}

}  // namespace
