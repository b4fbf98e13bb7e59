// The keyboard focus of one screen: which of its pressables has it, and the frame that shows it.
// Nothing is drawn until the keyboard asks for the focus; the mouse's presses move it all the
// same, so that the keyboard goes on from the last thing pressed.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "cocos2d.h"
#include "scenes/Pressable.h"

class FocusFrame;

class FocusRing {
public:
    // The frame is drawn among the screen's children, over all of them.
    explicit FocusRing(cocos2d::Node* screen);

    bool isShown() const { return _frame != nullptr; }
    // The pressable with the focus; null when none has it.
    const Pressable* current(const std::vector<Pressable>& order) const;
    const cocos2d::Node* focusedNode() const { return _focused; }
    // Shows the focus where it is, or on the first pressable.
    void show(const std::vector<Pressable>& order);
    // Moves the focus by steps through the order, wrapping at both ends, and shows it. From no
    // focus, forwards starts at the first pressable and backwards at the last.
    void moveBy(const std::vector<Pressable>& order, int steps);
    // The node was pressed: the focus goes there (drawn if it is shown).
    void follow(cocos2d::Node* node, const std::vector<Pressable>& order);
    // After a press: where what had the focus is gone, the focus takes its place in the order.
    void settle(const std::vector<Pressable>& order);

private:
    std::optional<size_t> indexIn(const std::vector<Pressable>& order) const;
    void focusAt(const std::vector<Pressable>& order, size_t index);
    void draw(const std::vector<Pressable>& order);

    cocos2d::Node* _screen;                   // weak: the owner
    const cocos2d::Node* _focused = nullptr;  // weak: compared with live nodes, never followed
    size_t _place = 0;                        // its index in the order when it was focused
    FocusFrame* _frame = nullptr;             // weak: a child of the screen, made when first shown
};
