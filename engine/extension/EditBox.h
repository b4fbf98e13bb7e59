// A single-line text field edited in place: a click focuses it and places the caret, typed and
// composed text goes in at the caret, the caret moves by whole characters (left, right, home,
// end), backspace and delete remove the character before and after it, return or a click
// elsewhere ends editing. A text wider than the box scrolls so that the caret stays in view.
// Leaves out the delegate, return key types and password masking.
#pragma once

#include <string>

#include "base/EventKeyboard.h"
#include "extension/Control.h"

namespace cocos2d {

class Label;
class SizedFont;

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

    // UTF-8; any malformed byte becomes U+FFFD and control characters are dropped, here as in
    // typed text. Taken whole, whatever the maximum length; the caret goes to the end.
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
    // Typed and pasted text stops at this many characters (code points); 0 or less: no limit.
    // Text already in the field is kept. Default kDefaultMaxLength.
    void setMaxLength(int maxLength) { _maxLength = maxLength; }
    int getMaxLength() const { return _maxLength; }
    // Room for any real name, long family and given names included, yet a paste of a whole
    // page stays a name.
    static constexpr int kDefaultMaxLength = 100;
    // Kept for the caller; every mode accepts any text.
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }

    // Focuses the field and turns text input on; closeKeyboard ends editing.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return _editing; }

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void onEnter() override;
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
    // Inserts at the caret as much of the (clean) text as the maximum length leaves room for.
    void insertAtCaret(const std::string& text);
    // Puts the caret on the character boundary nearest to x (the box's own coordinates).
    void placeCaretAt(float x);
    // The text label's font at its size; null when none can be opened.
    SizedFont* labelFont() const;
    // Scrolls so that the caret shows, fills the box when text is hidden on the left, and
    // shows the part of the text that fits. Measures only what is shown and the caret's
    // neighbourhood, so a long text costs no more than a short one.
    void refreshLabels();

    std::string _text;         // always valid UTF-8
    std::string _composition;  // always valid UTF-8; shown at the caret
    size_t _caret = 0;         // byte offset into _text, on a character boundary
    size_t _scroll = 0;        // byte offset of the first character shown
    float _caretX = 0;         // from the text's left edge
    int _maxLength = kDefaultMaxLength;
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
