/*
 * Sorts the indices by top edge, highest first, then sorts each row by left edge; both sorts are
 * stable, so ties keep their input order.
 */
#include "scenes/ReadingOrder.h"

#include <algorithm>
#include <numeric>

USING_NS_CC;

std::vector<size_t> readingOrder(const std::vector<Rect>& boxes) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&boxes](size_t a, size_t b) {
        return boxes[a].getMaxY() > boxes[b].getMaxY();
    });
    const auto leftFirst = [&boxes](size_t a, size_t b) {
        return boxes[a].getMinX() < boxes[b].getMinX();
    };
    for (auto row = order.begin(); row != order.end();) {
        const Rect& leader = boxes[*row];
        // A leader spanning y 100 to 140 keeps a box centred at 110, while a box centred at 95
        // starts the next row.
        const auto end = std::find_if(
            row + 1, order.end(), [&](size_t i) { return boxes[i].getMidY() < leader.getMinY(); });
        std::stable_sort(row, end, leftFirst);
        row = end;
    }
    return order;
}
