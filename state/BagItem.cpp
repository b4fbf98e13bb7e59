/*
 * Places an item into the first free slot of the shared bag.
 */
#include "state/BagItem.h"

#include "state/GameState.h"

void BagItem::addToBag(std::unique_ptr<BagItem> item) {
    for (auto& slot : GameState::bagItems) {
        // A slot with id 0 counts as empty, and the move replaces its placeholder.
        if (slot->itemId == 0) {
            slot = std::move(item);
            return;
        }
    }
}
