// One inventory slot: the icon, what lies in it and the text the item view shows.
#pragma once

#include <cstdint>
#include <string>

struct BagItem {
    std::string imageName;  // sprite frame name of the slot's icon
    int32_t itemId = 0;     // 0 for an empty slot
    std::string description;
};
