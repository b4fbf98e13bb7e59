/*
 * Tracks the keyboard focus by node pointer plus the index it last had, and draws it through one
 * frame made on first need over the screen's children. Each method takes the current order, since
 * pressables come and go: indexIn finds the focused node afresh, and _place lets settle put the
 * focus where a vanished node stood.
 */
#include "scenes/FocusRing.h"

#include <algorithm>
#include <limits>

#include "scenes/FocusFrame.h"

USING_NS_CC;

namespace {

// Over every node of a screen, the countdown label included.
constexpr int kFrameZOrder = std::numeric_limits<int>::max();

}  // namespace

FocusRing::FocusRing(Node* screen) : _screen(screen) {}

std::optional<size_t> FocusRing::indexIn(const std::vector<Pressable>& order) const {
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i].node == _focused) {
            return i;
        }
    }
    return std::nullopt;
}

const Pressable* FocusRing::current(const std::vector<Pressable>& order) const {
    const std::optional<size_t> index = indexIn(order);
    return index ? &order[*index] : nullptr;
}

void FocusRing::focusAt(const std::vector<Pressable>& order, size_t index) {
    _focused = order[index].node;
    _place = index;
}

void FocusRing::show(const std::vector<Pressable>& order) {
    if (order.empty()) {
        return;
    }
    if (!indexIn(order)) {
        focusAt(order, 0);
    }
    draw(order);
}

void FocusRing::moveBy(const std::vector<Pressable>& order, int steps) {
    if (order.empty()) {
        return;
    }
    const auto count = static_cast<long>(order.size());
    long next = 0;
    if (const std::optional<size_t> index = indexIn(order)) {
        // The double modulo keeps negative steps in range: with 5 pressables, from index 1 a step
        // of -3 gives (-2 % 5 + 5) % 5 = 3.
        next = ((static_cast<long>(*index) + steps) % count + count) % count;
    } else {
        next = steps > 0 ? 0 : count - 1;
    }
    focusAt(order, static_cast<size_t>(next));
    draw(order);
}

void FocusRing::follow(Node* node, const std::vector<Pressable>& order) {
    _focused = node;
    if (const std::optional<size_t> index = indexIn(order)) {
        _place = *index;
    }
    if (isShown()) {
        draw(order);
    }
}

void FocusRing::settle(const std::vector<Pressable>& order) {
    if (!isShown()) {
        return;
    }
    if (!indexIn(order) && !order.empty()) {
        // Clamped when the order shrank: focused at index 4 and now 3 long, the focus lands on
        // index 2.
        focusAt(order, std::min(_place, order.size() - 1));
    }
    draw(order);
}

void FocusRing::draw(const std::vector<Pressable>& order) {
    const Pressable* focused = current(order);
    if (focused == nullptr) {
        // The frame node stays but empties, so isShown keeps reporting true.
        if (_frame != nullptr) {
            _frame->removeAllChildren();
        }
        return;
    }
    if (_frame == nullptr) {
        _frame = FocusFrame::create();
        _screen->addChild(_frame, kFrameZOrder);
    }
    _frame->surround(focused->box);
}
