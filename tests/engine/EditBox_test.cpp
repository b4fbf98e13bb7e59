/*
 * Checks an EditBox through the headless view. Clicks focus and unfocus it, committed text and
 * compositions arrive through the view, and the tests read back its committed text and the label
 * it shows. The fixture places the box as the name screen has it, scaled to 240 x 120 around (240,
 * 428.8), and shown() finds the text label by the red font colour set in SetUp. Tests cover focus,
 * typing and composition, backspace, Enter, clicking away, removal from the scene, label layout,
 * the dump line and long text.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "extensions/cocos-ext.h"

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
        box->setFont("黑体", 36);
        box->setFontColor(Color3B(255, 0, 0));
        box->setInputMode(EditBox::InputMode::ANY);
        box->setScale(0.8f);
        scene->addChild(box);
    }
    // Scene y is flipped against the 640-unit view height, because the view takes mouse positions
    // from its top edge; a press and release of button 0 make one left click.
    void click(float x, float y) {
        view->handleMouseMove(x, 640 - y);
        view->handleMouseButton(0, true);
        view->handleMouseButton(0, false);
    }
    void key(EventKeyboard::KeyCode code) {
        view->handleKey(code, true);
        view->handleKey(code, false);
    }
    // What the field shows: its text label's string.
    std::string shown() const {
        for (Node* child : box->getChildren()) {
            auto* label = dynamic_cast<Label*>(child);
            if (label && label->getColor() == Color3B(255, 0, 0)) {
                return label->getString();
            }
        }
        return "<no text label>";
    }

    Scene* scene = nullptr;
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, ClickInside_FocusesAndTurnsTextInputOn) {
    view->handleTextInput("ignored");
    EXPECT_STREQ(box->getText(), "");
    EXPECT_FALSE(box->isEditing());
    // (355, 483.8) falls inside the scaled box, which spans x 120..360 and y 368.8..488.8.
    click(240 + 115, 428.8f + 55);  // near the corner of the scaled box
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(view->isIMEKeyboardOpen());
}

TEST_F(EditBoxTest, ClickOnTheUnscaledMargin_DoesNotFocus) {
    // x 375 is inside the unscaled width (90..390) but outside the scaled one, so it must not
    // focus the box.
    click(240 + 135, 428.8f);
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(view->isIMEKeyboardOpen());
}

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

// Each stroke removes one whole character, and a backspace on empty text leaves it empty.
TEST_F(EditBoxTest, Backspace_DeletesOneCharacterOfAnyLength) {
    click(240, 428.8f);
    view->handleTextInput("ab张");
    const std::vector<std::string> after = {"ab", "a", "", ""};
    for (const std::string& expected : after) {
        key(EventKeyboard::KeyCode::KEY_BACKSPACE);
        EXPECT_STREQ(box->getText(), expected.c_str());
    }
}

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

TEST_F(EditBoxTest, ClickElsewhere_EndsEditingEvenOnAMenuItem) {
    std::vector<std::string> activated;
    MenuItem* start = MenuItem::create([&](Ref*) { activated.push_back("start"); });
    start->setContentSize(Size(100, 50));
    Menu* menu = Menu::create(start, nullptr);
    menu->setPosition(240, 192);
    scene->addChild(menu, 3);

    click(240, 428.8f);
    view->handleTextEditing("zh");
    // The click lands on the menu item below the box; it ends editing, drops the composition, and
    // still activates the item once.
    click(240, 192);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(shown(), "");  // an unfinished composition is dropped
    EXPECT_EQ(activated, std::vector<std::string>{"start"});

    click(240, 428.8f);
    click(20, 20);
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(view->isIMEKeyboardOpen());
}

TEST_F(EditBoxTest, LeavingTheScene_EndsEditing) {
    click(240, 428.8f);
    box->removeFromParent();
    EXPECT_FALSE(view->isIMEKeyboardOpen());
}

// The label is anchored at its left middle, 5 units in and at half of the 150 height.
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

// Only committed text appears in the dump, with the quote escaped; the composition c does not.
TEST_F(EditBoxTest, Dump_ShowsTheCommittedText) {
    click(240, 428.8f);
    view->handleTextInput("A\"B");
    view->handleTextEditing("c");
    const std::string line = box->getDumpLine();
    EXPECT_EQ(line.rfind("EditBox ", 0), 0u) << line;
    EXPECT_NE(line.find(" text=\"A\\\"B\""), std::string::npos) << line;
}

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
    // The name has 17 characters, so 12 strokes leave 5, which fit, and the view scrolls back to
    // the start.
    for (int i = 0; i < 12; ++i) {
        key(EventKeyboard::KeyCode::KEY_BACKSPACE);
    }
    EXPECT_EQ(shown(), "欧阳长长长");
}
