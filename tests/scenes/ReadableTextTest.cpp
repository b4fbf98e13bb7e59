/*
 * Checks that text stays readable over the game's pictures by measuring the contrast between a
 * label's letter pixels and the pixels around them. Each Case pairs a name with a function that
 * reaches one screen state through the fixture and returns the label to measure. This is the
 * countdown in most cases, and the latest message for the keyhole, game-over and ending screens.
 * The parameterised test requires a fully opaque label and a ratio of at least 4.5. It prints the
 * measured figures. A separate test pins relativeLuminance and contrastRatio to known colour pairs
 * in both orders.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "ScreenTest.h"
#include "TextContrast.h"
#include "cocos2d.h"
#include "scenes/BaseScene.h"
#include "scenes/BedScene.h"
#include "scenes/GameOverScene.h"
#include "scenes/GameWin.h"
#include "scenes/LockScene.h"
#include "scenes/MainScene.h"
#include "scenes/QuestionScene.h"
#include "scenes/WindowScene.h"
#include "scenes/mybagScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// WCAG 2's least contrast for text of ordinary size.
constexpr double kReadable = 4.5;

// Declared ahead because the fixture names Case as its parameter type while Case's function
// pointer takes the fixture.
struct Case;

// Each case enters a screen as the game shows it and names the label to measure there.
class ReadableOverPictures : public ScreenTest, public ::testing::WithParamInterface<Case> {
public:
    // run and enterScreen pass session and enter on to the case functions, which live outside the
    // fixture.
    std::string run(const std::string& commands) { return session.run(commands); }
    Label* measured(Layer* layer, const std::string& screen) {
        enter(layer, screen);
        return countdown();
    }

    static Label* countdown() {
        // The countdown shares one tag on every screen; dynamic_cast gives null if that node is
        // not a Label, which the test then rejects.
        return dynamic_cast<Label*>(shownNode(BaseScene::kCountdownLabelTag));
    }

    // The screen's latest message: its last label that is not the countdown.
    static Label* message() {
        Label* found = nullptr;
        // Only the direct children of the screen layer are scanned; later children overwrite
        // earlier finds, so the last label in child order wins, and null comes back when there is
        // none.
        for (Node* child :
             Director::getInstance()->getRunningScene()->getChildren().front()->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label && label->getTag() != BaseScene::kCountdownLabelTag) {
                found = label;
            }
        }
        return found;
    }

    void enterScreen(Layer* layer, const std::string& screen) { enter(layer, screen); }

    void enterRoom() {
        // Skips the help panel, which would otherwise cover the room with a dark layer.
        GameState::helpPending = false;
        enter(MainScene::create(), "MainScene");
    }

    void openBag(bool withNote) {
        if (withNote) {
            auto note = std::make_unique<BagItem>();
            note->imageName = "Item-Text1.png";
            note->itemId = kNoteItemId;
            // The note goes into the bag before the room is entered, so the inventory opens with
            // it in place.
            BagItem::addToBag(std::move(note));
        }
        enterRoom();
        run(clickOn(MainScene::kInventoryItemTag) + "\nframes 1");
    }

    // The ending's text of the given narration entry, half a second after it came.
    Label* endingLine(int line) {
        enter(GameWin::create(), "GameWin");
        // Times when narration entries 12 to 16 appear; entry 14, for instance, maps to 13.4 and
        // is measured at 13.9 s.
        const double came[] = {5, 9.4, 13.4, 17.4, 21.4};
        run("wait " + std::to_string(came[line - 12] + 0.5));
        Label* label = message();
        // Confirms the label is the wanted narration entry and not a leftover message; the label
        // is returned even when this fails.
        EXPECT_TRUE(label && label->getString() == GameState::storyLines[line]);
        return label;
    }
};

struct Case {
    const char* name;
    // Brings the screen into the state to check and returns the label to measure, or null if it is
    // missing.
    Label* (*show)(ReadableOverPictures&);
};

// Lets gtest print a case by its name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const Case kCases[] = {
    {"CountdownInTheRoom",
     [](ReadableOverPictures& t) {
         t.enterRoom();
         return t.countdown();
     }},
    {"CountdownInTheQuiz",
     [](ReadableOverPictures& t) {
         GameState::helpPending = false;
         // Uses the first question in the library, so this case needs a non-empty library.
         return t.measured(QuestionScene::create(*GameState::questions.front()), "QuestionScene");
     }},
    {"CountdownAtTheBed",
     [](ReadableOverPictures& t) { return t.measured(BedScene::create(), "BedScene"); }},
    {"CountdownAtTheBedWithTheNoteFound",
     [](ReadableOverPictures& t) {
         // The countdown is taken first; the pillow click then uncovers the note behind it, and
         // the measurement happens with the note shown.
         Label* label = t.measured(BedScene::create(), "BedScene");
         t.run(clickOn(BedScene::kPillowTag));
         EXPECT_NE(shownNode(BedScene::kNoteTag), nullptr);
         return label;
     }},
    {"CountdownInTheInventory",
     [](ReadableOverPictures& t) {
         t.openBag(false);
         return t.countdown();
     }},
    {"CountdownOverTheNotesPaper",
     [](ReadableOverPictures& t) {
         t.openBag(true);
         t.run(clickOn(kNoteItemId));
         // Confirms the note's paper view is open, so the countdown is measured over it.
         EXPECT_NE(shownNode(mybagScene::kItemViewTag), nullptr);
         return t.countdown();
     }},
    {"CountdownAtTheKeyhole",
     [](ReadableOverPictures& t) { return t.measured(LockScene::create(), "LockScene"); }},
    {"CountdownAtTheWindow",
     [](ReadableOverPictures& t) { return t.measured(WindowScene::create(), "WindowScene"); }},
    {"KeyholeWithoutTheKey",
     [](ReadableOverPictures& t) {
         // With the key still hidden, the keyhole click produces a message, which is the label
         // measured here.
         GameState::keyHidden = true;
         t.enterScreen(LockScene::create(), "LockScene");
         t.run(clickOn(LockScene::kKeyholeTag));
         return t.message();
     }},
    {"GameOverOnTheGas",
     [](ReadableOverPictures& t) {
         t.enterScreen(GameOverScene::create(), "GameOverScene");
         // Measured after 10.5 s of the game-over screen.
         t.run("wait 10.5");
         return t.message();
     }},
    {"EndingFirstText", [](ReadableOverPictures& t) { return t.endingLine(12); }},
    {"EndingSecondText", [](ReadableOverPictures& t) { return t.endingLine(13); }},
    {"EndingThirdText", [](ReadableOverPictures& t) { return t.endingLine(14); }},
    {"EndingFourthText", [](ReadableOverPictures& t) { return t.endingLine(15); }},
    {"EndingFifthText", [](ReadableOverPictures& t) { return t.endingLine(16); }},
};

TEST_P(ReadableOverPictures, LettersStandOutFromWhatIsRightAroundThem) {
    Label* label = GetParam().show(*this);
    ASSERT_NE(label, nullptr);
    // A label that is still fading in or out would measure lower than its final colours.
    ASSERT_EQ(label->getDisplayedOpacity(), 255);
    const TextContrast contrast = measureTextContrast(session, label);
    std::printf("contrast %s: %.2f (least %.2f, median %.2f; %d letter, %d around pixels)\n",
                GetParam().name, contrast.ratio, contrast.least, contrast.median,
                contrast.letterPixels, contrast.aroundPixels);
    // 4.5 is the WCAG 2 minimum for ordinary-size text.
    EXPECT_GE(contrast.ratio, kReadable);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadableOverPictures, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& screen) {
                             // Test names come from the case names, so each name must be unique
                             // and made only of letters, digits and underscores.
                             return std::string(screen.param.name);
                         });

TEST(TextContrast, FollowsTheWcagFormula) {
    struct Pair {
        Color4B a, b;
        double ratio;
    };
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21; pure red has luminance 0.2126 against
    // white, giving 1.05 / 0.2626 ≈ 4.0; grey 119 falls just short of 4.5 at 4.48; equal colours
    // give 1.
    const Pair pairs[] = {
        {Color4B::WHITE, Color4B::BLACK, 21.0},
        {Color4B(119, 119, 119, 255), Color4B::WHITE, 4.48},
        {Color4B(255, 0, 0, 255), Color4B::WHITE, 4.0},
        {Color4B(0, 0, 255, 255), Color4B::BLACK, 2.44},
        {Color4B(85, 174, 100, 255), Color4B(85, 174, 100, 255), 1.0},
    };
    for (const Pair& p : pairs) {
        EXPECT_NEAR(contrastRatio(relativeLuminance(p.a), relativeLuminance(p.b)), p.ratio, 0.01);
        // Swapping the arguments must give the same ratio, so the lighter luminance always ends up
        // on top.
        EXPECT_NEAR(contrastRatio(relativeLuminance(p.b), relativeLuminance(p.a)), p.ratio, 0.01);
    }
}

}  // namespace
