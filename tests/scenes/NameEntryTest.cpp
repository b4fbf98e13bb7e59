/*
 * Tests the name entry screen with its own DriverSession rather than ScreenTest. SetUp launches
 * the session and runs two frames, and enter shows a fresh StartScene and waits for its replace
 * line, so every case starts from an empty field. Tests click the field, feed text and key lines,
 * and then match the dump's EditBox and field Label lines against regular expressions. Other tests
 * time the start presses against the effect and scene-replace lines, or count the bursts and check
 * the start item's font size. TearDown puts MenuItemFont's shared font size back, because one test
 * changes it.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "scenes/StartScene.h"
#include "state/GameState.h"
#include "tests/support/DriverSession.h"

USING_NS_CC;

namespace {

// The trailing newline lets these helpers be joined straight onto the next script line.
std::string clickField() {
    return clickOn(StartScene::kNameEditBoxTag) + "\n";
}

std::string clickStart() {
    return clickOn(StartScene::kStartItemTag) + "\n";
}

// Traced once for each press of the start item, so two presses give two lines.
const char* const kBlood = "audio effect sound/blood.wav loop=0";
const char* const kToStory = "scene replace StoryScene";

class NameEntry : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed launch stops the test here, before any script runs.
        ASSERT_TRUE(session.launch());
        session.run("frames 2");
    }
    // MenuItemFont's size is shared by every item made later, so the 60 set by the last test would
    // otherwise reach later dumps that expect 32.
    void TearDown() override { MenuItemFont::setFontSize(kDefaultItemFontSize); }

    void enter() {
        session.show(StartScene::create());
        ASSERT_TRUE(
            traceHasInOrder(session.run("frames 1"), {anyTime("scene replace StartScene")}));
    }

    // Matches the fontsize=32 expected for the start item in the first test.
    static constexpr int kDefaultItemFontSize = 32;
    DriverSession session;
};

TEST_F(NameEntry, ShowsThePlateTheFieldAndTheBigRedStart) {
    enter();
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re:    Sprite tag=-1 z=0 pos=\(240,320\) .*frame="InserName_BG\.png")",
         R"(re:    Sprite tag=-1 z=0 pos=\(240,428\.8\) .*frame="InserName_edit\.png")",
         R"(re:    EditBox tag=2 z=0 pos=\(240,428\.8\) .* size=\(300,150\) scale=0\.8 .*text="")",
         R"(re:      Label .*font="黑体" fontsize=36 color=\(255,0,0\))",
         R"(re:    Menu tag=1 z=3 pos=\(240,192\) .*)",
         R"(re:      MenuItemFont tag=1050 .* scale=3 .*text="开始" font="Marker Felt" fontsize=32 color=\(255,0,0\))"}));
}

// Typed input and what the field shows for it.
struct Typing {
    const char* script;
    const char* shown;
};

// Each case enters a new screen. "Bo" followed by three backspaces shows "", so a backspace on an
// empty field changes nothing.
TEST_F(NameEntry, TypedTextShowsInTheField) {
    const std::vector<Typing> cases = {
        {"text 李雷", "李雷"},
        {"text Ann", "Ann"},
        {"text 韩梅梅\nkey backspace", "韩梅"},
        {"text Bo\nkey backspace\nkey backspace\nkey backspace", ""},
        {"text 小\ntext Li", "小Li"},
    };
    for (const Typing& typing : cases) {
        enter();
        const std::string trace = session.run(clickField() + std::string(typing.script) + "\ndump");
        EXPECT_TRUE(traceHasInOrder(
            trace, {std::string(R"(re:    EditBox tag=2 .*text=")") + typing.shown + "\""}))
            << typing.script << "\n"
            << trace;
    }
}

// The EditBox keeps all eighteen characters, while its label has to fit inside the plate.
TEST_F(NameEntry, ALongNameStaysInsideThePlate) {
    enter();
    const std::string name = "一二三四五六七八九十甲乙丙丁戊己庚辛";
    const std::string trace = session.run(clickField() + ("text " + name) + "\ndump");
    EXPECT_TRUE(traceHasInOrder(trace, {"re:    EditBox tag=2 .*text=\"" + name + "\""}));

    // The field's red text label, where it lands on the screen and what it shows.
    const std::regex shownText(
        R"re(      Label .* box=\(([-0-9.]+),[-0-9.]+,([0-9.]+),[0-9.]+\) .*text="([^"]*)".*color=\(255,0,0\))re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(trace, found, shownText)) << trace;
    const double left = std::stod(found[1]);
    const double right = left + std::stod(found[2]);
    // The plate spans x 80 to 400.
    EXPECT_GE(left, 80);
    EXPECT_LE(right, 400);
    const std::string shown = found[3];
    // The shown text is a strict byte suffix of the name, so the label shows the name's end and
    // cuts characters from the front.
    EXPECT_LT(shown.size(), name.size());
    EXPECT_EQ(name.substr(name.size() - shown.size()), shown);
}

// Mending a typo: the caret keys move over whole characters and typing goes in at the caret.
TEST_F(NameEntry, TheCaretKeysMendATypoInThePlace) {
    // Traced case: the caret starts after c, two lefts put it before b, X goes in before b, and
    // delete removes b, giving 张三aXc. In the last case, the fourth left at the start stays there,
    // so J is put first.
    const std::vector<Typing> cases = {
        {"text 张三abc\nkey left\nkey left\ntext X\nkey delete", "张三aXc"},
        {"text 张三\nkey home\ntext 李\nkey end\ntext 丰", "李张三丰"},
        {"text 韩梅梅\nkey left\nkey backspace", "韩梅"},
        {"text 李雷\nkey home\nkey delete\nkey right\nkey right\ntext A", "雷A"},
        {"text Ann\nkey left\nkey left\nkey left\nkey left\ntext J", "JAnn"},
    };
    for (const Typing& typing : cases) {
        enter();
        const std::string trace = session.run(clickField() + std::string(typing.script) + "\ndump");
        // A caret key pressed at either end of the text must leave the run's status at 0.
        EXPECT_EQ(session.lastStatus(), 0) << typing.script;
        EXPECT_TRUE(traceHasInOrder(
            trace, {std::string(R"(re:    EditBox tag=2 .*text=")") + typing.shown + "\""}))
            << typing.script << "\n"
            << trace;
    }
}

// Bytes that are not UTF-8 on a text line: each is kept as a replacement character.
TEST_F(NameEntry, MalformedTypedBytesShowAsReplacementCharacters) {
    // The third case shows that one backspace removes one replacement character, as it would any
    // character.
    const std::vector<Typing> cases = {
        {"text \x80\x80\x80", "\uFFFD\uFFFD\uFFFD"},
        {"text 王\xC0\xAF", "王\uFFFD\uFFFD"},
        {"text \xED\xA0\x80\nkey backspace", "\uFFFD\uFFFD"},
    };
    for (const Typing& typing : cases) {
        enter();
        const std::string trace = session.run(clickField() + std::string(typing.script) + "\ndump");
        // The field's text and the label drawn for it must show the same replacement characters,
        // in that order.
        EXPECT_TRUE(traceHasInOrder(
            trace, {std::string(R"(re:    EditBox tag=2 .*text=")") + typing.shown + "\"",
                    std::string(R"(re:      Label .*text=")") + typing.shown + "\".*"}))
            << trace;
    }
}

// A whole page pasted at once: the field keeps a name's worth and the screen goes on.
TEST_F(NameEntry, APastedPageKeepsItsFirstHundredCharacters) {
    // 200000 characters go in as one text line, and the dump after two frames shows that the field
    // kept only the first 100.
    enter();
    std::string page;
    for (int i = 0; i < 200000; ++i) {
        page += "长";
    }
    std::string kept;
    for (int i = 0; i < 100; ++i) {
        kept += "长";
    }
    const std::string trace = session.run(clickField() + ("text " + page) + "\nframes 2\ndump");
    EXPECT_TRUE(traceHasInOrder(trace, {"re:    EditBox tag=2 .*text=\"" + kept + "\""}));
}

// The name typed first, if any: it changes nothing of what follows.
TEST_F(NameEntry, AnyNameOrNoneLeadsToTheNarrationOneSecondAfterTheFirstPress) {
    // Start is pressed twice, 0.5 s apart. Each press plays the effect, but only one replace to
    // the story follows, 1.0 ± 0.05 s after the effect line. The new game state and the
    // narration's first page follow, whatever was typed.
    for (const char* typed : {"", "text 李雷\n", "text Ann\n"}) {
        enter();
        const std::string trace = session.run(clickField() + std::string(typed) + clickStart() +
                                              "wait 0.5\n" + clickStart() + "wait 1\nstate\ndump");
        EXPECT_EQ(countTraceLines(trace, anyTime(kBlood)), 2) << typed;
        ASSERT_EQ(countTraceLines(trace, anyTime(kToStory)), 1) << typed << trace;
        EXPECT_NEAR(
            timeOfTraceLine(trace, anyTime(kToStory)) - timeOfTraceLine(trace, anyTime(kBlood)),
            1.0, 0.05);
        EXPECT_TRUE(traceHasInOrder(
            trace, {anyTime(newGameStateLine(true)), R"(re:    Sprite tag=1 .*frame="mishi1\.png")",
                    "re:    Label tag=2 .*text=\"你醒来了.*"}))
            << typed;
        // The typed name appears nowhere in the trace, the state line included.
        EXPECT_EQ(countTraceLines(trace, "re:.*李雷.*|.*Ann.*"), 0) << trace;
    }
}

// Each press adds its own particle system at the start menu's position (240, 192), so two presses
// leave two in the dump.
TEST_F(NameEntry, EachPressAddsABurstAtTheButton) {
    enter();
    const std::string trace = session.run(clickStart() + clickStart() + "dump");
    EXPECT_EQ(
        countTraceLines(
            trace,
            R"(re:    ParticleSystemQuad tag=-1 z=3 pos=\(240,192\) .*file="blood\.plist".*)"),
        2);
}

TEST_F(NameEntry, AfterAnEscapeTheStartItemTakesTheEndingsSize60) {
    // The escape ending leaves the shared text item size at 60.
    MenuItemFont::setFontSize(60);
    enter();
    EXPECT_TRUE(traceHasInOrder(
        session.run("dump"),
        {R"(re:      MenuItemFont tag=1050 .* scale=3 .*text="开始" font="Marker Felt" fontsize=60 .*)"}));
}

}  // namespace
