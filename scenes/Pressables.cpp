/*
 * Gathers what the keyboard can focus. A walk of the screen's tree takes enabled items, sliders
 * and fields, the hot-spot groups add their shown children, and readingOrder then sorts them all
 * by view box. Each entry carries its own press: the item's activate, the field's keyboard, or the
 * screen's pressHotSpot.
 */
#include "scenes/Pressables.h"

#include <algorithm>
#include <utility>

#include "extensions/cocos-ext.h"
#include "scenes/FocusFrame.h"
#include "scenes/ReadingOrder.h"
#include "scenes/Screen.h"

USING_NS_CC;
using extension::ControlSlider;
using extension::EditBox;

namespace {

// A node counts as shown only if it and every one of its ancestors are visible.
bool isShown(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// The track with the thumb at either end of it, as the mouse presses it; the frame's top edge
// stays on the track's, under the caption that stands right above a slider.
Rect sliderBoxOf(const ControlSlider* slider) {
    const Rect track = viewBoxOf(slider);
    const Sprite* thumb = slider->getThumbSprite();
    if (thumb == nullptr) {
        return track;
    }
    const Rect knob = viewBoxOf(thumb);
    // The bottom is the lower of the track's and the thumb's, as the thumb may reach below the
    // track; the top is pulled in by the focus frame's outset so that the frame's top edge lands
    // on the track's.
    const float bottom = std::min(track.getMinY(), knob.getMinY());
    const float top = track.getMaxY() - FocusFrame::kOutset;
    // The box is half a thumb wider on each side: a 200-wide track with a 20-wide thumb gives a
    // box 220 wide, starting 10 left of the track.
    return Rect(track.getMinX() - knob.size.width / 2, bottom, track.size.width + knob.size.width,
                top - bottom);
}

// What the mouse can press in the tree: the items of enabled menus, enabled sliders and fields.
void addFromTree(Node* node, std::vector<Pressable>& found) {
    if (!node->isVisible()) {
        return;
    }
    // A menu ends the descent: only its direct items are taken.
    if (auto* menu = dynamic_cast<Menu*>(node)) {
        if (!menu->isEnabled()) {
            return;
        }
        for (Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<MenuItem*>(child);
            if (item != nullptr && item->isEnabled() && item->isVisible()) {
                found.push_back(
                    {item, Pressable::Kind::Item, viewBoxOf(item), [item] { item->activate(); }});
            }
        }
        return;
    }
    if (auto* slider = dynamic_cast<ControlSlider*>(node)) {
        if (slider->isEnabled()) {
            // A slider gets no press, because a focused slider is moved by the arrows instead.
            found.push_back({slider, Pressable::Kind::Slider, sliderBoxOf(slider), nullptr});
        }
        return;
    }
    if (auto* field = dynamic_cast<EditBox*>(node)) {
        if (field->isEnabled()) {
            found.push_back({field, Pressable::Kind::Field, viewBoxOf(field),
                             [field] { field->openKeyboard(); }});
        }
        return;
    }
    for (Node* child : node->getChildren()) {
        addFromTree(child, found);
    }
}

}  // namespace

Rect viewBoxOf(const Node* node) {
    const Size& size = node->getContentSize();
    return RectApplyAffineTransform(Rect(0, 0, size.width, size.height),
                                    node->getNodeToWorldTransform());
}

std::vector<Pressable> pressablesOf(Screen* screen) {
    std::vector<Pressable> found;
    addFromTree(screen, found);
    for (const Screen::HotSpotGroup& group : screen->hotSpotGroups()) {
        for (const int tag : group.tags) {
            Node* spot = group.holder->getChildByTag(tag);
            if (spot != nullptr && isShown(spot)) {
                found.push_back(
                    {spot, Pressable::Kind::HotSpot, viewBoxOf(spot),
                     [screen, spot, onHit = group.onHit] { screen->pressHotSpot(spot, onHit); }});
            }
        }
    }
    std::vector<Rect> boxes;
    for (const Pressable& pressable : found) {
        boxes.push_back(pressable.box);
    }
    std::vector<Pressable> ordered;
    for (const size_t index : readingOrder(boxes)) {
        // readingOrder gives each index exactly once, so no entry is moved from twice.
        ordered.push_back(std::move(found[index]));
    }
    return ordered;
}
