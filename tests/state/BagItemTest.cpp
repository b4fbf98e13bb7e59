#include "state/BagItem.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "state/GameState.h"

namespace {

std::unique_ptr<BagItem> item(int32_t id) {
    auto made = std::make_unique<BagItem>();
    made->imageName = id == kKeyItemId ? "Item-key1.png" : "Item-Text1.png";
    made->itemId = id;
    return made;
}

std::vector<int32_t> bagIds() {
    std::vector<int32_t> ids;
    for (const auto& slot : GameState::bagItems) {
        ids.push_back(slot->itemId);
    }
    return ids;
}

TEST(AddToBag, FillsTheFirstEmptySlot) {
    const struct {
        const char* what;
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    } kCases[] = {
        {"empty bag", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {502, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"note found first", {501, 0, 0, 0, 0, 0, 0, 0, 0}, {501, 502, 0, 0, 0, 0, 0, 0, 0}},
        {"gap before a used slot", {0, 501, 0, 0, 0, 0, 0, 0, 0}, {502, 501, 0, 0, 0, 0, 0, 0, 0}},
        {"only the last slot free", {1, 2, 3, 4, 5, 6, 7, 8, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 502}},
        {"full bag refuses", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : kCases) {
        resetGameState();
        for (size_t i = 0; i < c.before.size(); ++i) {
            GameState::bagItems[i]->itemId = c.before[i];
        }
        BagItem::addToBag(item(kKeyItemId));
        EXPECT_EQ(bagIds(), c.after) << c.what;
        EXPECT_EQ(GameState::bagItems.size(), 9u) << c.what;
    }
}

TEST(AddToBag, TheBagOwnsTheRecordItWasGiven) {
    resetGameState();
    auto key = item(kKeyItemId);
    const BagItem* given = key.get();
    BagItem::addToBag(std::move(key));
    EXPECT_EQ(GameState::bagItems[0].get(), given);
    EXPECT_EQ(GameState::bagItems[0]->imageName, "Item-key1.png");
}

}  // namespace
