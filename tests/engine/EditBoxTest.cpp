/*
 * Drives an EditBox through the headless view the way a user would, then reads back three things:
 * the committed text, the label string the box shows, and where it draws its caret. Clicks, key
 * strokes, committed text and input-method compositions all enter through the view. The fixture
 * places one box as the name screen has it. Its helpers turn scene coordinates into view events,
 * run a space-separated edit script, find the red text label, and record the caret by drawing the
 * box into a renderer that keeps the bounds of untextured triangles. Each table-driven test clears
 * the text and clicks into the box before a case, and presses Enter after it, so every case starts
 * from a freshly focused box.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "extensions/cocos-ext.h"
#include "text/TextEncoding.h"

USING_NS_CC;
USING_NS_CC_EXT;

class EditBoxTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        // As the name screen has it: 300 x 150 at (240, 428.8), scaled 0.8 -> 240 x 120.
        box = EditBox::create(Size(300, 150), Scale9Sprite::create(), nullptr, nullptr);
        box->setPosition(240, 428.8f);
        // The font name and size here are the ones widthOf measures with. The red colour is how
        // shown() tells the text label apart from the box's other children.
        box->setFont("黑体", 36);
        box->setFontColor(Color3B(255, 0, 0));
        box->setInputMode(EditBox::InputMode::ANY);
        box->setScale(0.8f);
        scene->addChild(box);
    }
    // Takes scene coordinates with y up and converts them to the view's y-down mouse coordinates
    // over its 640-unit height, so y 428.8 becomes 211.2. Pressing and releasing button 0 makes
    // one full left click.
    void click(float x, float y) {
        view->handleMouseMove(x, 640 - y);
        view->handleMouseButton(0, true);
        view->handleMouseButton(0, false);
    }
    // A press followed by a release, so each call is one complete key stroke.
    void key(EventKeyboard::KeyCode code) {
        view->handleKey(code, true);
        view->handleKey(code, false);
    }
    // What the field shows: its text label's string.
    std::string shown() const {
        // Returns the first child Label in the font colour set in SetUp. When none exists, a fixed
        // sentinel string comes back, so a comparison against real text, or against an empty
        // string, fails instead of passing.
        for (Node* child : box->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label && label->getColor() == Color3B(255, 0, 0)) {
                return label->getString();
            }
        }
        return "<no text label>";
    }

    // Runs a line of edits separated by spaces: "<" left, ">" right, "^" home, "$" end,
    // "bs" backspace, "del" delete; any other word is typed as committed text.
    void edit(const std::string& edits) {
        // Splitting on whitespace means a typed word can never contain a space. Each word that is
        // not a command reaches the box as one committed input, not character by character.
        std::istringstream words(edits);
        std::string word;
        while (words >> word) {
            if (word == "<") {
                key(EventKeyboard::KeyCode::KEY_LEFT_ARROW);
            } else if (word == ">") {
                key(EventKeyboard::KeyCode::KEY_RIGHT_ARROW);
            } else if (word == "^") {
                key(EventKeyboard::KeyCode::KEY_HOME);
            } else if (word == "$") {
                key(EventKeyboard::KeyCode::KEY_END);
            } else if (word == "bs") {
                key(EventKeyboard::KeyCode::KEY_BACKSPACE);
            } else if (word == "del") {
                key(EventKeyboard::KeyCode::KEY_DELETE);
            } else {
                view->handleTextInput(word);
            }
        }
    }
    // Where the box draws its caret, in its own coordinates; empty when it draws none.
    Rect caret() {
        // The recorder's rect stays default-constructed, with zero width, when the box draws no
        // untextured triangles; the tests read that as no caret.
        CaretRecorder recorder;
        // With the identity transform the recorded coordinates are in the box's own 300 x 150
        // space, unaffected by its 0.8 scale and its position.
        box->draw(&recorder, AffineTransform::IDENTITY);
        return recorder.rect;
    }
    // How wide the box's font draws a text.
    static float widthOf(const std::string& text) {
        Label* label = Label::createWithSystemFont(text, "黑体", 36);
        // Empty text is measured as 0 without looking at the label's size, so an empty "before"
        // text puts the expected caret at x 5.
        return text.empty() ? 0 : label->getContentSize().width;
    }

    // Keeps the bounds of the solid (untextured) triangles drawn: the caret.
    class CaretRecorder : public Renderer {
    public:
        void clear(const Color4B&) override {}
        void drawTriangles(Texture2D* texture, const V2F_C4B_T2F* vertices, size_t count,
                           BlendFunc) override {
            // Textured batches are skipped, and an empty batch has no first vertex to seed the
            // bounds from.
            if (texture || count == 0) {
                return;
            }
            // Seeds the bounds with the first vertex and widens them with every later one, giving
            // the axis-aligned rectangle of the batch.
            float left = vertices[0].vertices.x, right = left;
            float bottom = vertices[0].vertices.y, top = bottom;
            for (size_t i = 1; i < count; ++i) {
                left = std::min(left, vertices[i].vertices.x);
                right = std::max(right, vertices[i].vertices.x);
                bottom = std::min(bottom, vertices[i].vertices.y);
                top = std::max(top, vertices[i].vertices.y);
            }
            rect = Rect(left, bottom, right - left, top - bottom);
        }
        void present() override {}
        Rect rect;
    };

    Scene* scene = nullptr;
    EditBox* box = nullptr;
};

// Text sent before any click is dropped because no box is editing. The click at (355, 483.8) lies
// inside the scaled 240 x 120 box, which spans x 120..360 and y 368.8..488.8.
TEST_F(EditBoxTest, ClickInside_FocusesAndTurnsTextInputOn) {
    view->handleTextInput("ignored");
    EXPECT_STREQ(box->getText(), "");
    EXPECT_FALSE(box->isEditing());
    click(240 + 115, 428.8f + 55);  // near the corner of the scaled box
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(view->isIMEKeyboardOpen());
}

// x 375 is inside the unscaled 300-wide box (90..390) but outside the scaled one (120..360), so
// hit testing has to use the scaled size.
TEST_F(EditBoxTest, ClickOnTheUnscaledMargin_DoesNotFocus) {
    click(240 + 135, 428.8f);
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(view->isIMEKeyboardOpen());
}

// Committed text goes into getText, while the composition is only shown after it. Backspace during
// a composition belongs to the input method, an empty composition removes it, and committing
// replaces it. In the last input the newline is dropped and the space kept.
TEST_F(EditBoxTest, Typing_AppendsCommittedTextAndShowsTheComposition) {
    click(240, 428.8f);
    view->handleTextInput("张三");
    view->handleTextEditing("li");
    EXPECT_STREQ(box->getText(), "张三");
    EXPECT_EQ(shown(), "张三li");
    key(EventKeyboard::KeyCode::KEY_BACKSPACE);  // the input method's, while composing
    EXPECT_EQ(shown(), "张三li");
    view->handleTextEditing("");  // composition abandoned
    EXPECT_EQ(shown(), "张三");
    view->handleTextEditing("li");
    view->handleTextInput("李");
    EXPECT_STREQ(box->getText(), "张三李");
    EXPECT_EQ(shown(), "张三李");
    view->handleTextInput("\n A");
    EXPECT_STREQ(box->getText(), "张三李 A");
}

// Each backspace removes one whole character whatever its byte length, so the three-byte character
// goes in a single stroke. The fourth backspace, on empty text, leaves the text empty.
TEST_F(EditBoxTest, Backspace_DeletesOneCharacterOfAnyLength) {
    click(240, 428.8f);
    view->handleTextInput("ab张");
    const std::vector<std::string> after = {"ab", "a", "", ""};
    for (const std::string& expected : after) {
        key(EventKeyboard::KeyCode::KEY_BACKSPACE);
        EXPECT_STREQ(box->getText(), expected.c_str());
    }
}

// Once Enter has ended editing, later text and backspace no longer reach the box.
TEST_F(EditBoxTest, Return_EndsEditingAndKeepsTheText) {
    click(240, 428.8f);
    view->handleTextInput("Ann");
    key(EventKeyboard::KeyCode::KEY_ENTER);
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(view->isIMEKeyboardOpen());
    view->handleTextInput("e");
    key(EventKeyboard::KeyCode::KEY_BACKSPACE);
    EXPECT_STREQ(box->getText(), "Ann");
}

// The menu sits at z 3 at (240, 192), below the box. A click there must both end editing and still
// activate the item, so the box does not consume clicks outside itself. The second round clicks
// empty space at (20, 20).
TEST_F(EditBoxTest, ClickElsewhere_EndsEditingEvenOnAMenuItem) {
    std::vector<std::string> activated;
    MenuItem* start = MenuItem::create([&](Ref*) { activated.push_back("start"); });
    start->setContentSize(Size(100, 50));
    Menu* menu = Menu::create(start, nullptr);
    menu->setPosition(240, 192);
    scene->addChild(menu, 3);

    click(240, 428.8f);
    view->handleTextEditing("zh");
    click(240, 192);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(shown(), "");  // an unfinished composition is dropped
    EXPECT_EQ(activated, std::vector<std::string>{"start"});

    click(240, 428.8f);
    click(20, 20);
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(view->isIMEKeyboardOpen());
}

// Removing the focused box from the tree closes the input-method keyboard without another click.
TEST_F(EditBoxTest, LeavingTheScene_EndsEditing) {
    click(240, 428.8f);
    box->removeFromParent();
    EXPECT_FALSE(view->isIMEKeyboardOpen());
}

// The label sits 5 units in from the left and at half of the 150 height, which is 75, anchored at
// its left middle. Exactly one label child carries the text.
TEST_F(EditBoxTest, Layout_TextLabelInTheBoxFontAtTheLeftMiddle) {
    EXPECT_EQ(box->getContentSize(), Size(300, 150));
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.5f));
    box->setText("Ann");
    int found = 0;
    for (Node* child : box->getChildren()) {
        auto* label = dynamic_cast<Label*>(child);
        if (label && label->getString() == "Ann") {
            ++found;
            EXPECT_EQ(label->getSystemFontName(), "黑体");
            EXPECT_EQ(label->getSystemFontSize(), 36);
            EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
            EXPECT_EQ(label->getPosition(), Vec2(5, 75));
            EXPECT_EQ(label->getDisplayedColor(), Color3B(255, 0, 0));
        }
    }
    EXPECT_EQ(found, 1);
}

// The dump holds only the committed text, with its quote escaped by a backslash; the pending
// composition c is absent from it.
TEST_F(EditBoxTest, Dump_ShowsTheCommittedText) {
    click(240, 428.8f);
    view->handleTextInput("A\"B");
    view->handleTextEditing("c");
    const std::string line = box->getDumpLine();
    EXPECT_EQ(line.rfind("EditBox ", 0), 0u) << line;
    EXPECT_NE(line.find(" text=\"A\\\"B\""), std::string::npos) << line;
}

// The composition zi follows the committed name, so what shows is a tail of name plus zi, and the
// size check proves not all of it fits. Every label's right edge must stay inside the 5-unit right
// padding of the 300 width.
TEST_F(EditBoxTest, LongText_ShowsItsEndInsideTheBox) {
    click(240, 428.8f);
    const std::string name = "欧阳长长长长长长长长长长长长长名字";
    view->handleTextInput(name);
    view->handleTextEditing("zi");
    EXPECT_STREQ(box->getText(), name.c_str());
    const std::string visible = shown();
    ASSERT_LT(visible.size(), name.size() + 2);
    EXPECT_EQ(name.substr(name.size() + 2 - visible.size()) + "zi", visible);
    for (Node* child : box->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) {
            EXPECT_LE(label->getBoundingBox().getMaxX(), 300 - 5) << label->getString();
        }
    }

    // Deleting brings the beginning back into view.
    view->handleTextEditing("");
    // The name has 17 characters, so 12 backspaces leave the first 5, which are short enough that
    // the view scrolls back to the beginning.
    for (int i = 0; i < 12; ++i) {
        key(EventKeyboard::KeyCode::KEY_BACKSPACE);
    }
    EXPECT_EQ(shown(), "欧阳长长长");
}

// edits is a script for edit(); text is the committed text expected afterwards, which must also be
// exactly what the label shows.
struct EditCase {
    const char* edits;
    const char* text;
};

// For "ad < bc X", bc is typed between a and d and the caret ends after c, so X lands before d:
// abcXd. "a😀b < < del" deletes the whole four-byte emoji. Moving or deleting past either end of
// the text changes nothing.
TEST_F(EditBoxTest, CaretKeys_MoveByWholeCharactersAndTypingGoesInAtTheCaret) {
    const std::vector<EditCase> cases = {
        {"张三abc < < X del", "张三aXc"},
        {"张三abc ^ X", "X张三abc"},
        {"张三abc ^ $ X", "张三abcX"},
        {"ab张 < X", "abX张"},
        {"ab张 < < > X", "abX张"},
        {"a😀b < < del", "ab"},
        {"a😀b < bs", "ab"},
        {"张三 < < < < X", "X张三"},
        {"张三 > > X", "张三X"},
        {"abc < bs", "ac"},
        {"abc ^ bs", "abc"},
        {"abc del", "abc"},
        {"张三 ^ del", "三"},
        {"ad < bc", "abcd"},
        {"ad < bc X", "abcXd"},
    };
    // Each case clears the text and clicks the centre, which lies past any short text and so puts
    // the caret at the end. It presses Enter afterwards so the next click focuses afresh.
    for (const EditCase& c : cases) {
        box->setText("");
        click(240, 428.8f);
        edit(c.edits);
        EXPECT_STREQ(box->getText(), c.text) << c.edits;
        EXPECT_EQ(shown(), c.text) << c.edits;
        key(EventKeyboard::KeyCode::KEY_ENTER);
    }
}

// While zh is composing, the arrows, Home, delete and backspace all go to the input method, so
// abzh still shows. Once 张 is committed at the end, the left arrow moves before it and X lands at
// abX张.
TEST_F(EditBoxTest, CaretKeys_BelongToTheInputMethodWhileItComposes) {
    click(240, 428.8f);
    edit("ab");
    view->handleTextEditing("zh");
    edit("< ^ del bs");
    EXPECT_EQ(shown(), "abzh");
    view->handleTextInput("张");
    edit("< X");
    EXPECT_STREQ(box->getText(), "abX张");
}

// The text before the caret: the caret stands where the font ends it.
struct CaretCase {
    const char* edits;
    const char* before;
};

// The caret's left edge is the 5-unit padding plus the width of the text before it in the box
// font; for example 5 + widthOf("张三a") after two left moves from the end of 张三abc. Its height is
// the 36-point font size, and after Enter no caret is drawn at all.
TEST_F(EditBoxTest, Caret_IsDrawnRightAfterTheTextBeforeIt) {
    const std::vector<CaretCase> cases = {
        {"", ""},          {"张三abc", "张三abc"}, {"张三abc < <", "张三a"},
        {"张三abc ^", ""}, {"张三abc ^ >", "张"},  {"ab张 < del", "ab"},
    };
    for (const CaretCase& c : cases) {
        box->setText("");
        click(240, 428.8f);
        edit(c.edits);
        const Rect drawn = caret();
        EXPECT_FLOAT_EQ(drawn.getMinX(), 5 + widthOf(c.before)) << c.edits;
        EXPECT_FLOAT_EQ(drawn.size.height, 36) << c.edits;
        key(EventKeyboard::KeyCode::KEY_ENTER);
        EXPECT_EQ(caret().size.width, 0) << "no caret when editing ends";
    }
}

// Measuring "ab x" and subtracting "x" gives the width of "ab " with the space's advance included,
// so the caret must stand past the space, not right after b.
TEST_F(EditBoxTest, Caret_AfterATrailingSpaceStandsPastTheSpace) {
    click(240, 428.8f);
    view->handleTextInput("ab ");
    EXPECT_FLOAT_EQ(caret().getMinX(), 5 + widthOf("ab x") - widthOf("x"));
}

// The composition is inserted at the caret, between 张 and 三, and the caret is drawn after the
// composition.
TEST_F(EditBoxTest, Caret_FollowsTheCompositionAtTheCaret) {
    click(240, 428.8f);
    edit("张三 <");
    view->handleTextEditing("li");
    EXPECT_EQ(shown(), "张li三");
    EXPECT_FLOAT_EQ(caret().getMinX(), 5 + widthOf("张li"));
}

TEST_F(EditBoxTest, Click_PutsTheCaretOnTheNearestCharacterBoundary) {
    click(240, 428.8f);
    view->handleTextInput("张三李四");
    // The box's left edge on the screen is 240 - 120 = 120, its scale 0.8; the text starts
    // 5 units in.
    const float textLeft = 120 + 5 * 0.8f;
    // Widths measured in box units are scaled by 0.8 into screen units. The places below treat all
    // four characters as having this width.
    const float character = widthOf("张") * 0.8f;
    struct Place {
        float x;
        const char* text;
    };
    // Clicks snap to the nearest character boundary: 0.4 of a character rounds back to the start,
    // 0.6 rounds forward past 张, 2.4 lands after 三, and x 350, past the text, lands at the end.
    const std::vector<Place> places = {
        {textLeft + 1, "X张三李四"},
        {textLeft + 0.4f * character, "X张三李四"},
        {textLeft + 0.6f * character, "张X三李四"},
        {textLeft + 2.4f * character, "张三X李四"},
        {240 + 110, "张三李四X"},
    };
    // Each place resets the text, so the clicks do not build on one another. The box stays focused
    // from the first click on.
    for (const Place& place : places) {
        box->setText("张三李四");
        click(place.x, 428.8f);
        view->handleTextInput("X");
        EXPECT_STREQ(box->getText(), place.text) << place.x;
    }
}

// Text from an input method, a paste or a script, and what the field keeps of it.
struct MalformedCase {
    const char* name;
    std::string typed;
    const char* kept;
};

// Every byte that cannot start or continue a valid sequence becomes one U+FFFD, so in each case
// the number of replacement characters equals the number of bad bytes. The valid four-byte
// sequence survives as one character.
TEST_F(EditBoxTest, MalformedUtf8_EachBadByteBecomesAReplacementCharacter) {
    const std::vector<MalformedCase> cases = {
        {"lone continuation bytes", "\x80\x80\x80", "\uFFFD\uFFFD\uFFFD"},
        {"continuation between letters",
         "A\xBF"
         "B",
         "A\uFFFDB"},
        {"truncated lead at the end", "张\xE4\xB8", "张\uFFFD\uFFFD"},
        {"truncated lead before a letter", "\xF0\x9F\x98Z", "\uFFFD\uFFFD\uFFFDZ"},
        {"overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
        {"overlong three-byte", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
        {"high surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"low surrogate", "\xED\xBF\xBF", "\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bytes never in UTF-8", "\xFE\xFF", "\uFFFD\uFFFD"},
        {"valid four-byte", "\xF0\x9F\x98\x80", "\U0001F600"},
    };
    for (const MalformedCase& c : cases) {
        box->setText("");
        click(240, 428.8f);
        view->handleTextInput(c.typed);
        EXPECT_STREQ(box->getText(), c.kept) << c.name;
        EXPECT_EQ(shown(), c.kept) << c.name;
        // Backspace takes what was kept away a whole character at a time.
        for (int guard = 0; guard < 8 && *box->getText(); ++guard) {
            key(EventKeyboard::KeyCode::KEY_BACKSPACE);
            // After every stroke the remaining text must still be valid UTF-8, so no stroke
            // removes part of a replacement character or an emoji.
            EXPECT_TRUE(TextEncoding::isValidUtf8(box->getText())) << c.name;
        }
        // The guard allows 8 strokes, more than the largest kept text of four characters, so empty
        // here means every stroke removed exactly one character.
        EXPECT_STREQ(box->getText(), "") << c.name;
        key(EventKeyboard::KeyCode::KEY_ENTER);
    }
}

// setText drops the newline and replaces the lone continuation byte. The click at the centre lies
// past the short text, so the truncated composition appears after b as two replacement characters.
TEST_F(EditBoxTest, MalformedUtf8_InTheCompositionAndInSetTextIsReplacedToo) {
    box->setText("a\x80\nb");
    EXPECT_STREQ(box->getText(), "a\uFFFDb");
    click(240, 428.8f);
    view->handleTextEditing("\xE4\xB8");
    EXPECT_EQ(shown(), "a\uFFFDb\uFFFD\uFFFD");
}

struct LengthCase {
    int maxLength;
    const char* edits;
    const char* text;
};

// The limit counts characters, not bytes, so one emoji fills a limit of 1. Typed text is cut to
// the room left and inserted at the caret: with limit 5, abc and the caret before c, the room is
// 2, so XYZW adds XY to give abXYc. A full box ignores typing until backspace frees room.
TEST_F(EditBoxTest, MaxLength_CutsTypedTextAtTheCaretInCharacters) {
    const std::vector<LengthCase> cases = {
        {3, "张三李四", "张三李"}, {3, "ab cd", "abc"},        {5, "abc < XYZW", "abXYc"},
        {5, "abcde ^ X", "abcde"}, {5, "abcde bs X", "abcdX"}, {1, "😀😀", "😀"},
    };
    for (const LengthCase& c : cases) {
        box->setText("");
        box->setMaxLength(c.maxLength);
        click(240, 428.8f);
        edit(c.edits);
        EXPECT_STREQ(box->getText(), c.text) << c.maxLength << " " << c.edits;
        key(EventKeyboard::KeyCode::KEY_ENTER);
    }
}

// The default limit is 100 characters, so of the 5000-character paste only the first 100 are kept,
// which is 100 times the byte length of one character.
TEST_F(EditBoxTest, MaxLength_ByDefaultHoldsAnyNameButNotAPastedPage) {
    EXPECT_EQ(box->getMaxLength(), 100);
    click(240, 428.8f);
    std::string page;
    for (int i = 0; i < 5000; ++i) {
        page += "长";
    }
    view->handleTextInput(page);
    EXPECT_EQ(std::string(box->getText()), page.substr(0, 100 * std::string("长").size()));
}

// A limit of 0 keeps all 200000 letters. The view then shows a tail ending at the caret, with the
// caret at most 2 units past the right padding. After Home it shows a head of the text, with the
// caret at x 5.
TEST_F(EditBoxTest, LongText_WithoutALimitShowsOnlyWhatFitsAroundTheCaret) {
    box->setMaxLength(0);
    click(240, 428.8f);
    std::string page;
    for (int i = 0; i < 200000; ++i) {
        page += static_cast<char>('a' + i % 26);
    }
    view->handleTextInput(page);
    EXPECT_EQ(std::string(box->getText()), page);
    std::string visible = shown();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(page.substr(page.size() - visible.size()), visible);
    EXPECT_LE(caret().getMaxX(), 300 - 5 + 2);

    edit("^");
    visible = shown();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(page.substr(0, visible.size()), visible);
    EXPECT_FLOAT_EQ(caret().getMinX(), 5);
}

// Because the 18 three-byte characters are all distinct, name.find of the shown text gives its
// byte offset. The lambda checks that the shown span contains the caret's byte offset, and that
// the caret is drawn right after exactly the shown text before it.
TEST_F(EditBoxTest, LongText_TheCaretStaysInViewAsItWalksThroughAndBack) {
    click(240, 428.8f);
    // Every character three bytes long and different, so that what shows places itself.
    const std::string name = "一二三四五六七八九十甲乙丙丁戊己庚辛";
    view->handleTextInput(name);
    auto expectCaretInView = [&](size_t caretAt) {
        const std::string visible = shown();
        const size_t first = name.find(visible);
        ASSERT_NE(first, std::string::npos) << visible;
        ASSERT_LE(first, caretAt) << visible;
        ASSERT_GE(first + visible.size(), caretAt) << visible;
        const Rect drawn = caret();
        EXPECT_FLOAT_EQ(drawn.getMinX(), 5 + widthOf(name.substr(first, caretAt - first)))
            << visible;
        EXPECT_LE(drawn.getMaxX(), 300 - 5 + 2) << visible;
    };
    ASSERT_LT(shown().size(), name.size());
    EXPECT_EQ(name.find(shown()) + shown().size(), name.size());

    edit("^");
    EXPECT_EQ(name.find(shown()), 0u);
    // Each right move advances the caret by 3 bytes up to the end of the name, and the walk back
    // covers each offset down to 0.
    for (size_t caretAt = 3; caretAt <= name.size(); caretAt += 3) {
        edit(">");
        expectCaretInView(caretAt);
    }
    for (size_t caretAt = name.size(); caretAt > 0; caretAt -= 3) {
        edit("<");
        expectCaretInView(caretAt - 3);
    }
}

// The old text is either a 36-letter one that scrolls or a short one, with its caret moved. After
// setText the view shows a tail of the new text, and the UTF-8 check requires that the old scroll
// offset does not leave the view starting inside a character.
TEST_F(EditBoxTest, SetText_ShowsTheEndOfTheNewTextWhereverTheOldOneWasScrolled) {
    const std::string name = "一二三四五六七八九十甲乙丙丁戊己庚辛";
    for (const char* scrolled : {"abcdefghijklmnopqrstuvwxyz0123456789", "ab"}) {
        box->setText(scrolled);
        click(240, 428.8f);
        edit("^ > > > > > $");
        box->setText(name.c_str());
        const std::string visible = shown();
        EXPECT_TRUE(TextEncoding::isValidUtf8(visible)) << scrolled;
        ASSERT_LT(visible.size(), name.size());
        EXPECT_EQ(name.substr(name.size() - visible.size()), visible) << scrolled;
        key(EventKeyboard::KeyCode::KEY_ENTER);
    }
}
