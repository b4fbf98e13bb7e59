#include "extension/EditBox.h"

#include <vector>

#include "2d/Label.h"
#include "base/Director.h"
#include "base/DumpFormat.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventMouse.h"
#include "extension/Scale9Sprite.h"
#include "platform/GLView.h"
#include "renderer/Renderer.h"

namespace cocos2d {
namespace extension {

namespace {
// The text sits this far from the box's left edge; the first font size leaves this much of
// the box's height free.
constexpr float kTextInset = 5;
constexpr float kFontMargin = 12;
constexpr float kCaretWidth = 2;
const Color3B kPlaceholderColor(128, 128, 128);

// A single-line field keeps no line breaks or other control characters.
std::string singleLine(const std::string& text) {
    std::string kept;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
            kept += c;
        }
    }
    return kept;
}

void dropLastCharacter(std::string& utf8) {
    while (!utf8.empty() && (static_cast<unsigned char>(utf8.back()) & 0xC0) == 0x80) {
        utf8.pop_back();
    }
    if (!utf8.empty()) {
        utf8.pop_back();
    }
}
}  // namespace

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
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(0, 0);
    setContentSize(size);
    addBackground(normalBackground, _normalBackground);
    addBackground(pressedBackground, _pressedBackground);
    addBackground(disabledBackground, _disabledBackground);
    showBackgroundForState();

    const float fontSize = size.height - kFontMargin;
    _label = Label::createWithSystemFont("", "Arial", fontSize);
    _placeholderLabel = Label::createWithSystemFont("", "Arial", fontSize);
    _placeholderLabel->setColor(kPlaceholderColor);
    for (Label* label : {_label, _placeholderLabel}) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(kTextInset, size.height / 2);
        addChild(label);
    }
    listenToKeyboardAndMouse();
    refreshLabels();
    return true;
}

void EditBox::addBackground(Scale9Sprite* background, Scale9Sprite*& slot) {
    if (!background) {
        return;
    }
    slot = background;
    background->setPreferredSize(_contentSize);
    background->setPosition(_contentSize.width / 2, _contentSize.height / 2);
    addChild(background, -1);
}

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
        onMouseDown(mouseEvent->getCursorX(), viewY);
    };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(mouse, this);
}

void EditBox::setText(const char* text) {
    _text = text ? text : "";
    refreshLabels();
}

void EditBox::setFont(const char* fontName, int fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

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
    if (!enabled && _editing) {
        closeKeyboard();
    }
    showBackgroundForState();
}

void EditBox::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    showBackgroundForState();
}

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
    _composition.clear();
    setImeOpen(false);
    refreshLabels();
}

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
    if (!isTouchInside(touch) || !_enabled || !_visible || !hasVisibleParents()) {
        return false;
    }
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void EditBox::onTouchEnded(Touch* touch, Event*) {
    setHighlighted(false);
    if (isTouchInside(touch)) {
        sendActionsForControlEvents(EventType::TOUCH_UP_INSIDE);
        openKeyboard();
    } else {
        sendActionsForControlEvents(EventType::TOUCH_UP_OUTSIDE);
    }
}

void EditBox::onTouchCancelled(Touch*, Event*) {
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

void EditBox::onTextInput(const std::string& text) {
    if (!_editing) {
        return;
    }
    _composition.clear();
    _text += singleLine(text);
    refreshLabels();
}

void EditBox::onTextEditing(const std::string& composition) {
    if (!_editing) {
        return;
    }
    _composition = singleLine(composition);
    refreshLabels();
}

void EditBox::onKeyPressed(EventKeyboard::KeyCode key) {
    // While composing, the input method owns these keys.
    if (!_editing || !_composition.empty()) {
        return;
    }
    if (key == EventKeyboard::KeyCode::KEY_BACKSPACE) {
        dropLastCharacter(_text);
        refreshLabels();
    } else if (key == EventKeyboard::KeyCode::KEY_ENTER) {
        closeKeyboard();
    }
}

void EditBox::onMouseDown(float viewX, float viewY) {
    if (!_editing) {
        return;
    }
    Vec2 point(viewX, viewY);
    if (_parent) {
        point = _parent->convertToNodeSpace(point);
    }
    if (!getBoundingBox().containsPoint(point)) {
        closeKeyboard();
    }
}

void EditBox::onExit() {
    closeKeyboard();
    Control::onExit();
}

void EditBox::refreshLabels() {
    const std::string shown = _text + _composition;
    _label->setString(tailThatFits(shown));
    _placeholderLabel->setString(shown.empty() ? _placeholder : std::string());
}

std::string EditBox::tailThatFits(const std::string& text) {
    const float room = _contentSize.width - 2 * kTextInset;
    _label->setString(text);
    if (_label->getContentSize().width <= room) {
        return text;
    }
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    // The first character start whose tail fits; the last character shows in any case. Each
    // probe lays the text out, so search rather than drop one character at a time.
    size_t low = 1;
    size_t high = starts.size() - 1;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        _label->setString(text.substr(starts[middle]));
        if (_label->getContentSize().width <= room) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return text.substr(starts[low]);
}

void EditBox::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !_editing) {
        return;
    }
    // A steady caret after the text shows which field has the keyboard.
    const float height = _label->getSystemFontSize();
    const float x = kTextInset + _label->getContentSize().width;
    const float y = _contentSize.height / 2 - height / 2;
    renderer->drawSolidRect(Rect(x, y, kCaretWidth, height), nodeToWorld,
                            Color4B(_label->getDisplayedColor(), _displayedOpacity));
}

void EditBox::appendDumpFields(std::string& out) const {
    out += " text=" + dump::quoted(_text);
}

}  // namespace extension
}  // namespace cocos2d
