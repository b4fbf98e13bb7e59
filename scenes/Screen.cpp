/*
 * Holds the press guard and the keyboard handling that every screen inherits. Mouse presses arrive
 * through guarded callbacks and pressHotSpot, and keys through the listener set up in init. A
 * press from either path ends in a pressable's press or in pressed, which moves the focus ring.
 * The guard keeps the frame number of the last press of each kind, and isLeaving compares the
 * director's top scene with this layer's parent.
 */
#include "scenes/Screen.h"

#include <utility>
#include <vector>

#include "extensions/cocos-ext.h"
#include "scenes/Pressables.h"

USING_NS_CC;
using extension::ControlSlider;
using extension::EditBox;
using KeyCode = EventKeyboard::KeyCode;

namespace {

// An arrow moves a slider by this share of its range.
constexpr float kSliderStepsPerRange = 30;

// Only fields in the list are checked, so a hidden or disabled field is never reported as being
// typed into.
EditBox* fieldBeingTyped(const std::vector<Pressable>& order) {
    for (const Pressable& pressable : order) {
        if (pressable.kind == Pressable::Kind::Field) {
            auto* field = static_cast<EditBox*>(pressable.node);
            if (field->isEditing()) {
                return field;
            }
        }
    }
    return nullptr;
}

void nudge(ControlSlider* slider, int direction) {
    // For a slider from 0 to 1, one step is 1/30: a value of 0.5 goes to about 0.533 on Right.
    const float step =
        (slider->getMaximumValue() - slider->getMinimumValue()) / kSliderStepsPerRange;
    slider->setValue(slider->getValue() + static_cast<float>(direction) * step);
}

}  // namespace

Screen::Screen() : focus(this) {}

bool Screen::init() {
    if (!Layer::init()) {
        return false;
    }
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event*) { onKeyPressed(key); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

bool Screen::isLeaving() const {
    const std::vector<Scene*>& stack = Director::getInstance()->getSceneStack();
    // The parent is the scene that sceneWith built, so a pause menu pushed over it makes this true
    // for the covered room as well.
    return stack.empty() || stack.back() != getParent();
}

bool Screen::takePress(PressKind kind) {
    if (isLeaving()) {
        return false;
    }
    std::optional<unsigned int>& last = kind == PressKind::Item ? lastItemFrame : lastHotSpotFrame;
    const unsigned int frame = Director::getInstance()->getTotalFrames();
    // An unset optional equals no frame number, so the first press of each kind always passes.
    if (last == frame) {
        return false;
    }
    last = frame;
    return true;
}

ccMenuCallback Screen::guarded(ccMenuCallback onPress) {
    return [this, onPress = std::move(onPress)](Ref* sender) {
        if (takePress(PressKind::Item)) {
            // onPress is captured by reference into a call that finishes before this lambda
            // returns.
            pressed(static_cast<Node*>(sender), [&onPress, sender] { onPress(sender); });
        }
    };
}

void Screen::removeSender(Node* node) {
    node->removeFromParentAndCleanup(true);
}

void Screen::addHotSpotGroup(HotSpotGroup group) {
    hotSpots.push_back(std::move(group));
}

void Screen::pressHotSpot(Node* spot, const std::function<void(Node*)>& onHit) {
    if (takePress(PressKind::HotSpot)) {
        pressed(spot, [&onHit, spot] { onHit(spot); });
    }
}

void Screen::bindKey(KeyCode key, std::vector<int> tags) {
    keyBindings.emplace_back(key, std::move(tags));
}

void Screen::pressed(Node* node, const std::function<void()>& press) {
    // The focus moves before the press runs because the press may remove or hide the node; it
    // settles on a freshly built list only if the screen is staying.
    focus.follow(node, pressablesOf(this));
    press();
    if (!isLeaving()) {
        focus.settle(pressablesOf(this));
    }
}

void Screen::moveFocus(const std::vector<Pressable>& order, int steps) {
    focus.moveBy(order, steps);
    // Arriving on a text field is the way into it: what is typed next goes there.
    if (const Pressable* now = focus.current(order); now && now->kind == Pressable::Kind::Field) {
        now->press();
    }
}

void Screen::onKeyPressed(KeyCode key) {
    if (isLeaving()) {
        return;
    }
    // The list is rebuilt on every key, so it matches what shows at this moment.
    const std::vector<Pressable> order = pressablesOf(this);
    // A field being typed into keeps its keys (the arrows move its caret, Space is a letter, Enter
    // ends the typing); a click into it brought the focus there.
    EditBox* typing = fieldBeingTyped(order);
    if (typing != nullptr) {
        focus.follow(typing, order);
    }
    // While the focus is hidden nothing is current: Enter and Space only reveal it, and Left or
    // Right move the focus even over a slider.
    const Pressable* now = focus.isShown() ? focus.current(order) : nullptr;
    switch (key) {
        case KeyCode::KEY_TAB:
        case KeyCode::KEY_BACK_TAB:
            if (typing != nullptr) {
                // Typing ends before the focus moves, so the field is closed when it is left.
                typing->closeKeyboard();
            }
            moveFocus(order, key == KeyCode::KEY_TAB ? 1 : -1);
            return;
        case KeyCode::KEY_DOWN_ARROW:
        case KeyCode::KEY_UP_ARROW:
            if (typing == nullptr) {
                moveFocus(order, key == KeyCode::KEY_DOWN_ARROW ? 1 : -1);
            }
            return;
        case KeyCode::KEY_LEFT_ARROW:
        case KeyCode::KEY_RIGHT_ARROW: {
            if (typing != nullptr) {
                return;
            }
            const int direction = key == KeyCode::KEY_RIGHT_ARROW ? 1 : -1;
            if (now != nullptr && now->kind == Pressable::Kind::Slider) {
                nudge(static_cast<ControlSlider*>(now->node), direction);
            } else {
                moveFocus(order, direction);
            }
            return;
        }
        case KeyCode::KEY_ENTER:
        case KeyCode::KEY_SPACE:
            if (typing != nullptr) {
                return;
            }
            // The first press shows where the focus is; Enter on a field has just ended its
            // typing, and opens it again only with Space.
            if (now == nullptr) {
                focus.show(order);
            } else if (now->press &&
                       !(now->kind == Pressable::Kind::Field && key == KeyCode::KEY_ENTER)) {
                now->press();
            }
            return;
        default:
            break;
    }
    // Only keys that no case took reach the bindings. Each of the key's tags is tried in order,
    // and the first pressable with that tag and a press acts, so a hidden or disabled item passes
    // the key on to the next tag.
    for (const auto& [boundKey, tags] : keyBindings) {
        if (boundKey != key) {
            continue;
        }
        for (const int tag : tags) {
            for (const Pressable& pressable : order) {
                if (pressable.node->getTag() == tag && pressable.press) {
                    pressable.press();
                    return;
                }
            }
        }
    }
}
