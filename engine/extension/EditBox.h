// A single-line text field edited in place: a click focuses it, typed and composed text shows
// in its font (only its end when it is wider than the box), backspace deletes, return or a
// click elsewhere ends editing. Leaves out the delegate, maximum length, return key types,
// password masking and cursor movement.
#pragma once

#include <string>

#include "base/EventKeyboard.h"
#include "extension/Control.h"

namespace cocos2d {

class Label;

namespace extension {

class Scale9Sprite;

class EditBox : public Control {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };

    // size: the box, also the content size. Backgrounds are stretched to it; null ones are
    // left out.
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground,
                           Scale9Sprite* pressedBackground = nullptr,
                           Scale9Sprite* disabledBackground = nullptr);

    // UTF-8.
    void setText(const char* text);
    const char* getText() const { return _text.c_str(); }
    // Family in UTF-8 or GBK, size in pixels; applies to the text and the placeholder.
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const Color3B& color);
    // Shown in grey while the field is empty.
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return _placeholder.c_str(); }
    void setPlaceholderFontColor(const Color3B& color);
    // Kept for the caller; every mode accepts any text.
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }

    // Focuses the field and turns text input on; closeKeyboard ends editing.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return _editing; }

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void onExit() override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    void appendDumpFields(std::string& out) const override;

protected:
    EditBox() = default;
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground,
                                         Scale9Sprite* pressedBackground,
                                         Scale9Sprite* disabledBackground);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    void addBackground(Scale9Sprite* background, Scale9Sprite*& slot);
    void showBackgroundForState();
    void listenToKeyboardAndMouse();
    void onTextInput(const std::string& text);
    void onTextEditing(const std::string& composition);
    void onKeyPressed(EventKeyboard::KeyCode key);
    void onMouseDown(float viewX, float viewY);
    void setImeOpen(bool open);
    void refreshLabels();
    // The longest end of the text that fits the box's width inside the margins.
    std::string tailThatFits(const std::string& text);

    std::string _text;
    std::string _composition;
    std::string _placeholder;
    InputMode _inputMode = InputMode::ANY;
    bool _editing = false;
    Label* _label = nullptr;                      // weak: a child
    Label* _placeholderLabel = nullptr;           // weak: a child
    Scale9Sprite* _normalBackground = nullptr;    // weak: a child
    Scale9Sprite* _pressedBackground = nullptr;   // weak: a child
    Scale9Sprite* _disabledBackground = nullptr;  // weak: a child
};

}  // namespace extension
}  // namespace cocos2d
