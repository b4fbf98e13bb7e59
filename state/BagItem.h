// One inventory slot: the icon, what lies in it and the text the item view shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The bag has nine slots, shown as a 3 x 3 grid.
constexpr int kBagSlotCount = 9;
// What a slot can hold besides nothing (0); the id is also the tag of the slot's picture.
constexpr int32_t kNoteItemId = 501;
constexpr int32_t kKeyItemId = 502;

struct BagItem {
    std::string imageName;  // sprite frame name of the slot's icon
    int32_t itemId = 0;     // 0 for an empty slot
    std::string description;

    // Puts the item into the first empty slot, which then owns it. A full bag refuses it and the
    // item is freed; nothing checks whether the same item is already there.
    static void addToBag(std::unique_ptr<BagItem> item);
};
