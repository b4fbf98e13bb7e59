// Reading order: rows from the top, left to right within a row, whatever order the rectangles
// were found in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocos2d.h"
#include "scenes/ReadingOrder.h"

USING_NS_CC;

namespace {

struct OrderCase {
    const char* name;
    std::vector<Rect> boxes;
    std::vector<size_t> expected;
};

}  // namespace

TEST(ReadingOrder, RowsFromTheTopLeftToRightWithinARow) {
    const std::vector<OrderCase> cases = {
        {"nothing", {}, {}},
        {"a column, found bottom first",
         {Rect(0, 0, 50, 20), Rect(0, 40, 50, 20), Rect(0, 80, 50, 20)},
         {2, 1, 0}},
        {"a row, found right first", {Rect(300, 10, 50, 20), Rect(10, 10, 50, 20)}, {1, 0}},
        // A dialog's OK and Cancel: one row though the taller one's top stands higher.
        {"a row of uneven heights", {Rect(300, 100, 50, 20), Rect(100, 95, 50, 40)}, {1, 0}},
        // A small thing beside a tall picture reads with it, left to right.
        {"beside a tall picture",
         {Rect(300, 40, 30, 20), Rect(40, 20, 200, 200), Rect(0, 0, 100, 15)},
         {1, 0, 2}},
        {"rows of two",
         {Rect(200, 0, 50, 20), Rect(0, 0, 50, 20), Rect(200, 50, 50, 20), Rect(0, 50, 50, 20)},
         {3, 2, 1, 0}},
        // Identical boxes keep the order they were found in.
        {"the same place twice", {Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)}, {0, 1}},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(readingOrder(c.boxes), c.expected) << c.name;
    }
}
