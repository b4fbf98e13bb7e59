/*
 * Implements the editable field. Initialisation builds the backgrounds and two left-anchored
 * labels, then hooks keyboard and mouse listeners. A touch released inside opens editing and
 * places the caret. Keyboard callbacks change _text, _caret and _composition, and each change ends
 * in refreshLabels, which recomputes _scroll, _caretX and both label strings from that state. draw
 * paints the caret only while _editing is set, so every state change must pass through
 * refreshLabels before the next frame.
 */
#include "extension/EditBox.h"

#include <algorithm>
#include <cmath>

#include "2d/Label.h"
#include "base/Director.h"
#include "base/DumpFormat.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventMouse.h"
#include "base/Macros.h"
#include "base/Touch.h"
#include "extension/Scale9Sprite.h"
#include "platform/GLView.h"
#include "renderer/Renderer.h"
#include "text/FontCache.h"
#include "text/TextEncoding.h"

namespace cocos2d {
namespace extension {

namespace {
// The text sits this far from the box's left edge; the first font size leaves this much of
// the box's height free.
constexpr float kTextInset = 5;
constexpr float kFontMargin = 12;
constexpr float kCaretWidth = 2;
const Color3B kPlaceholderColor(128, 128, 128);

// Text from outside (an input method, a paste, a script) made safe to edit: valid UTF-8, each
// malformed byte replaced by U+FFFD, and no line breaks or other control characters, which a
// single-line field cannot show.
std::string cleanText(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char32_t c : TextEncoding::decodeUtf8(text)) {
        // Keeps code points from U+0020 upward except DEL (0x7F), so tab, newline and the other
        // codes below 0x20 are dropped, while anything from 0x80 up passes.
        if (c >= 0x20 && c != 0x7F) {
            TextEncoding::appendUtf8(clean, c);
        }
    }
    return clean;
}

// Width of the character at `at`, as the label lays it out: glyph advances add up along a line.
float advanceOf(SizedFont* font, const std::string& utf8, size_t at) {
    // With no font every advance is 0, so the fitting loops below take every character up to their
    // limit.
    return font ? static_cast<float>(font->glyph(TextEncoding::codePointAt(utf8, at)).advance) : 0;
}

// From `from`, takes characters of utf8 (backwards down to `limit`, or forwards up to it) while
// the width stays within room; adds what it took to width and returns where it stopped.
size_t fitBackward(SizedFont* font, const std::string& utf8, size_t from, size_t limit, float room,
                   float& width) {
    // Stops before the first character that would overflow, so one too wide on its own stops the
    // walk at once and `from` comes back unchanged. Example: room 20, advances of 8, width 0: two
    // characters are taken (16), since a third would make 24.
    while (from > limit) {
        const size_t previous = TextEncoding::previousCharacter(utf8, from);
        const float advance = advanceOf(font, utf8, previous);
        if (width + advance > room) {
            break;
        }
        width += advance;
        from = previous;
    }
    return from;
}

size_t fitForward(SizedFont* font, const std::string& utf8, size_t from, size_t limit, float room,
                  float& width) {
    // Returns the first character not taken; it equals limit exactly when everything fitted, which
    // refreshLabels tests for.
    while (from < limit) {
        const float advance = advanceOf(font, utf8, from);
        if (width + advance > room) {
            break;
        }
        width += advance;
        from = TextEncoding::nextCharacter(utf8, from);
    }
    return from;
}
}  // namespace

// On a failed init the box is deleted and null returned; on success it is autoreleased.
EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground,
                         Scale9Sprite* pressedBackground, Scale9Sprite* disabledBackground) {
    auto* box = new EditBox();
    if (box->initWithSizeAndBackgroundSprite(size, normalBackground, pressedBackground,
                                             disabledBackground)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground,
                                              Scale9Sprite* pressedBackground,
                                              Scale9Sprite* disabledBackground) {
    if (!Control::init()) {
        return false;
    }
    // Centred anchor, so the box's position names its centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(0, 0);
    setContentSize(size);
    // Backgrounds go in at z -1, beneath the labels added below.
    addBackground(normalBackground, _normalBackground);
    addBackground(pressedBackground, _pressedBackground);
    addBackground(disabledBackground, _disabledBackground);
    showBackgroundForState();

    // A 40-pixel box gets a 28-pixel font; a box 12 pixels high or less gets a size that labelFont
    // turns into a null font.
    const float fontSize = size.height - kFontMargin;
    _label = Label::createWithSystemFont("", "Arial", fontSize);
    _placeholderLabel = Label::createWithSystemFont("", "Arial", fontSize);
    _placeholderLabel->setColor(kPlaceholderColor);
    // Both labels start at the same left inset and are centred vertically, so the placeholder sits
    // where typed text will appear.
    for (Label* label : {_label, _placeholderLabel}) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(kTextInset, size.height / 2);
        addChild(label);
    }
    listenToKeyboardAndMouse();
    // Sets the initial strings; the placeholder is still empty here.
    refreshLabels();
    return true;
}

// A null background leaves its slot null; otherwise the slot keeps a pointer to the child,
// stretched and centred on the box.
void EditBox::addBackground(Scale9Sprite* background, Scale9Sprite*& slot) {
    if (!background) {
        return;
    }
    slot = background;
    background->setPreferredSize(_contentSize);
    background->setPosition(_contentSize.width / 2, _contentSize.height / 2);
    addChild(background, -1);
}

// Disabled wins over pressed, and a missing choice falls back to the normal one; every other
// background is hidden, so with no normal background nothing may show.
void EditBox::showBackgroundForState() {
    Scale9Sprite* shown = _normalBackground;
    if (!_enabled && _disabledBackground) {
        shown = _disabledBackground;
    } else if (_enabled && _highlighted && _pressedBackground) {
        shown = _pressedBackground;
    }
    for (Scale9Sprite* background : {_normalBackground, _pressedBackground, _disabledBackground}) {
        if (background) {
            background->setVisible(background == shown);
        }
    }
}

void EditBox::listenToKeyboardAndMouse() {
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onTextInput = [this](const std::string& text, Event*) { onTextInput(text); };
    keyboard->onTextEditing = [this](const std::string& text, Event*) { onTextEditing(text); };
    keyboard->onKeyPressed = [this](EventKeyboard::KeyCode key, Event*) { onKeyPressed(key); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(keyboard, this);

    // Mouse events reach every listener, so a press anywhere is seen even when a menu above
    // claims the touch.
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseDown = [this](Event* event) {
        auto* mouseEvent = static_cast<EventMouse*>(event);
        // The desktop's mouse y is minus the distance from the top edge.
        const float viewY = Director::getInstance()->getWinSize().height + mouseEvent->getCursorY();
        // Example: a 600-high window with the cursor 100 pixels below the top gives cursorY -100
        // and viewY 500, measured up from the bottom.
        onMouseDown(mouseEvent->getCursorX(), viewY);
    };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(mouse, this);
}

void EditBox::setText(const char* text) {
    // Null becomes empty. The maximum length is not applied, since insertAtCaret is bypassed.
    _text = cleanText(text ? text : "");
    _caret = _text.size();
    // The old first shown character may fall inside a character of the new text.
    _scroll = 0;
    refreshLabels();
}

void EditBox::setFont(const char* fontName, int fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

// The font name changes every advance, so the layout is measured again.
void EditBox::setFontName(const char* fontName) {
    const std::string name = fontName ? fontName : "";
    _label->setSystemFontName(name);
    _placeholderLabel->setSystemFontName(name);
    refreshLabels();
}

void EditBox::setFontSize(int fontSize) {
    _label->setSystemFontSize(static_cast<float>(fontSize));
    _placeholderLabel->setSystemFontSize(static_cast<float>(fontSize));
    refreshLabels();
}

// The caret follows this colour too, since draw takes the text label's displayed colour.
void EditBox::setFontColor(const Color3B& color) {
    _label->setColor(color);
}

void EditBox::setPlaceHolder(const char* text) {
    _placeholder = text ? text : "";
    refreshLabels();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    _placeholderLabel->setColor(color);
}

void EditBox::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    // Editing ends first, so a disabled box has no keyboard open or pending composition.
    if (!enabled && _editing) {
        closeKeyboard();
    }
    showBackgroundForState();
}

void EditBox::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    showBackgroundForState();
}

// A second call returns early and does not move the input rectangle.
void EditBox::openKeyboard() {
    if (_editing) {
        return;
    }
    _editing = true;
    setImeOpen(true);
    refreshLabels();
}

void EditBox::closeKeyboard() {
    if (!_editing) {
        return;
    }
    _editing = false;
    // An unfinished composition is discarded, not inserted.
    _composition.clear();
    setImeOpen(false);
    refreshLabels();
}

// Without a view there is no input method to tell. The rectangle is sent only on opening, in world
// coordinates, taken at that moment.
void EditBox::setImeOpen(bool open) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        return;
    }
    if (open) {
        const Size& size = getContentSize();
        view->setIMEInputRect(RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                                       getNodeToWorldTransform()));
    }
    view->setIMEKeyboardState(open);
}

bool EditBox::onTouchBegan(Touch* touch, Event*) {
    // The touch is claimed only when it lands inside an enabled box that is visible along with all
    // its parents.
    if (!isTouchInside(touch) || !_enabled || !_visible || !hasVisibleParents()) {
        return false;
    }
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void EditBox::onTouchEnded(Touch* touch, Event*) {
    // The pressed background goes away before any action is sent.
    setHighlighted(false);
    if (isTouchInside(touch)) {
        sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
        openKeyboard();
        // While composing, the caret carries the composition: it stays put.
        if (_editing && _composition.empty()) {
            // The touch point in the box's own space, the same space placeCaretAt measures from
            // its left inset.
            placeCaretAt(convertToNodeSpace(touch->getLocation()).x);
            refreshLabels();
        }
    } else {
        sendActionsForControlEvents(EventType::TOUCH_UP_OUTSIDE);
    }
}

// A cancelled touch never opens the keyboard.
void EditBox::onTouchCancelled(Touch*, Event*) {
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

void EditBox::onTextInput(const std::string& text) {
    if (!_editing) {
        return;
    }
    // A commit replaces the preview, so the composition is dropped before the committed text goes
    // in.
    _composition.clear();
    insertAtCaret(cleanText(text));
    refreshLabels();
}

void EditBox::onTextEditing(const std::string& composition) {
    if (!_editing) {
        return;
    }
    // Only stored; it reaches _text only when the input method commits it.
    _composition = cleanText(composition);
    refreshLabels();
}

void EditBox::onKeyPressed(EventKeyboard::KeyCode key) {
    // While composing, the input method owns these keys.
    if (!_editing || !_composition.empty()) {
        return;
    }
    switch (key) {
        case EventKeyboard::KeyCode::KEY_BACKSPACE:
            if (_caret > 0) {
                // Removes a whole character. Example: "né" with the caret at byte 3; é starts at
                // byte 1, so two bytes go and the caret lands on 1.
                const size_t previous = TextEncoding::previousCharacter(_text, _caret);
                _text.erase(previous, _caret - previous);
                _caret = previous;
            }
            break;
        case EventKeyboard::KeyCode::KEY_DELETE:
            if (_caret < _text.size()) {
                // The caret stays; the next character slides under it.
                _text.erase(_caret, TextEncoding::nextCharacter(_text, _caret) - _caret);
            }
            break;
        case EventKeyboard::KeyCode::KEY_LEFT_ARROW:
            if (_caret > 0) {
                _caret = TextEncoding::previousCharacter(_text, _caret);
            }
            break;
        case EventKeyboard::KeyCode::KEY_RIGHT_ARROW:
            if (_caret < _text.size()) {
                _caret = TextEncoding::nextCharacter(_text, _caret);
            }
            break;
        case EventKeyboard::KeyCode::KEY_HOME:
            _caret = 0;
            break;
        case EventKeyboard::KeyCode::KEY_END:
            _caret = _text.size();
            break;
        case EventKeyboard::KeyCode::KEY_ENTER:
            // closeKeyboard already refreshed, so no second refresh is made.
            closeKeyboard();
            return;
        default:
            // Other keys change nothing and trigger no redraw.
            return;
    }
    refreshLabels();
}

void EditBox::insertAtCaret(const std::string& text) {
    CCASSERT(TextEncoding::isCharacterBoundary(_text, _caret),
             "EditBox: the caret is not on a character boundary of its text");
    size_t kept = text.size();
    if (_maxLength > 0) {
        const size_t used = TextEncoding::countCharacters(_text);
        const size_t limit = static_cast<size_t>(_maxLength);
        // The guard keeps the subtraction from wrapping when the field already holds more than the
        // limit (setText can put it there); then nothing is inserted.
        size_t room = used < limit ? limit - used : 0;
        kept = 0;
        // Walks whole characters, so the cut lands on a boundary. Example: limit 5 and "abcd" in
        // the field leave room 1, so inserting "xyz" keeps "x".
        for (; room > 0 && kept < text.size(); --room) {
            kept = TextEncoding::nextCharacter(text, kept);
        }
    }
    // The caret moves past the insertion, so further typing follows it.
    _text.insert(_caret, text, 0, kept);
    _caret += kept;
}

void EditBox::placeCaretAt(float x) {
    SizedFont* font = labelFont();
    const float right = _contentSize.width - kTextInset;
    float left = kTextInset;
    size_t at = _scroll;
    // Only over what is shown: a click past the text's end lands after its last shown character.
    while (at < _text.size()) {
        const float advance = advanceOf(font, _text, at);
        // A click on a glyph's left half puts the caret before it, on its right half after it; the
        // walk also stops at the right edge, so hidden text is never chosen. Example: advances of
        // 10 from left 5, x 22: past the first glyph's midpoint 10 and the second's 20, not the
        // third's 30, so the caret lands after two characters.
        if (x < left + advance / 2 || left + advance > right) {
            break;
        }
        left += advance;
        at = TextEncoding::nextCharacter(_text, at);
    }
    _caret = at;
}

void EditBox::onMouseDown(float viewX, float viewY) {
    if (!_editing) {
        return;
    }
    Vec2 point(viewX, viewY);
    if (_parent) {
        // getBoundingBox is in the parent's space, so the view point is brought there; with no
        // parent it is compared as it is.
        point = _parent->convertToNodeSpace(point);
    }
    if (!getBoundingBox().containsPoint(point)) {
        // A press inside is left to the touch handlers, which place the caret.
        closeKeyboard();
    }
}

void EditBox::onEnter() {
    Control::onEnter();
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        const Size& size = getContentSize();
        // The rectangle is taken at entry; the view gets no update if the box moves later.
        view->offerTextField(RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                                      getNodeToWorldTransform()));
    }
}

void EditBox::onExit() {
    // Editing ends before the box leaves, and the view's field rectangle is then cleared.
    closeKeyboard();
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        view->offerTextField(Rect::ZERO);
    }
    Control::onExit();
}

SizedFont* EditBox::labelFont() const {
    // The label's float size is rounded, so 27.6 asks the cache for 28; a rounded size of 0 or
    // less gives null.
    const auto size = static_cast<int>(std::lround(_label->getSystemFontSize()));
    return size > 0 ? FontCache::getInstance()->font(_label->getSystemFontName(), size) : nullptr;
}

void EditBox::refreshLabels() {
    CCASSERT(TextEncoding::isCharacterBoundary(_text, _caret),
             "EditBox: the caret is not on a character boundary of its text");
    // The caret and the editing state are drawn by the box itself, not by a child.
    Director::markChanged();
    SizedFont* font = labelFont();
    const float room = _contentSize.width - 2 * kTextInset;

    // The caret shows: what lies between the first shown character and the caret, the
    // composition included, fits the room.
    _scroll = std::min(_scroll, _caret);
    float width = 0;
    // If the whole composition fits, the text before the caret fills the remaining room back
    // toward _scroll, so _scroll moves right only as far as needed. Example: room 20, advances of
    // 8, caret five characters in from _scroll 0: two characters fit, so _scroll moves to the
    // third character. A composition too wide on its own hides all text before the caret.
    if (fitBackward(font, _composition, _composition.size(), 0, room, width) == 0) {
        _scroll = fitBackward(font, _text, _caret, _scroll, room, width);
    } else {
        _scroll = _caret;
    }

    // Then as much as fits after it.
    width = 0;
    // This pass only measures: the result is discarded, but width now reaches the caret and
    // _caretX ends up after the shown composition.
    fitForward(font, _text, _scroll, _caret, room, width);
    const size_t compositionEnd =
        fitForward(font, _composition, 0, _composition.size(), room, width);
    _caretX = width;
    size_t end = _caret;
    // Text after the caret shows only when the whole composition fitted.
    if (compositionEnd == _composition.size()) {
        end = fitForward(font, _text, _caret, _text.size(), room, width);
        if (end == _text.size()) {
            // Room left at the end: text hidden on the left comes back into view.
            const float before = width;
            // Example: advances of 5, room 20, "abcd" with _scroll 2 and the caret at the end: the
            // width is 10, two hidden characters come back, _scroll becomes 0 and _caretX rises
            // from 10 to 20.
            _scroll = fitBackward(font, _text, _scroll, 0, room, width);
            _caretX += width - before;
        }
    }
    // Every offset sits on a character boundary, so no substring splits a character.
    _label->setString(_text.substr(_scroll, _caret - _scroll) +
                      _composition.substr(0, compositionEnd) + _text.substr(_caret, end - _caret));
    // The placeholder shows even while editing, as long as there is neither text nor composition.
    _placeholderLabel->setString(_text.empty() && _composition.empty() ? _placeholder
                                                                       : std::string());
}

void EditBox::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !_editing) {
        return;
    }
    // A steady caret shows which field has the keyboard and where typing goes in.
    const float height = _label->getSystemFontSize();
    const float x = kTextInset + _caretX;
    const float y = _contentSize.height / 2 - height / 2;
    renderer->drawSolidRect(Rect(x, y, kCaretWidth, height), nodeToWorld,
                            Color4B(_label->getDisplayedColor(), _displayedOpacity));
}

void EditBox::appendDumpFields(std::string& out) const {
    // Only the text is dumped; caret, scroll and composition are left out.
    out += " text=" + dump::quoted(_text);
}

}  // namespace extension
}  // namespace cocos2d
