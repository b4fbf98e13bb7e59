/*
 * Checks how Value converts between its kinds, how asInt clamps numbers out of int range, and that
 * copying a container leaves the copy independent.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "base/Value.h"

using namespace cocos2d;

TEST(Value, ConvertsBetweenKinds) {
    struct Case {
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    };
    // Strings are parsed as numbers, so "12.5" gives 12 by truncation. "0", "false" and the empty
    // string read as false, while the other non-empty values here read as true.
    const Case cases[] = {
        {Value(), 0, 0.0, false, ""},      {Value(true), 1, 1.0, true, "true"},
        {Value(-7), -7, -7.0, true, "-7"}, {Value(2.75f), 2, 2.75, true, "2.75"},
        {Value(0.1), 0, 0.1, true, "0.1"}, {Value("12.5"), 12, 12.5, true, "12.5"},
        {Value("0"), 0, 0.0, false, "0"},  {Value("false"), 0, 0.0, false, "false"},
        {Value(""), 0, 0.0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, AsIntClampsNumbersAnIntCannotHold) {
    struct Case {
        const char* label;
        Value value;
        int asInt;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"1e300", Value(1e300), INT_MAX},
        {"-1e300", Value(-1e300), INT_MIN},
        {"nan", Value(std::nan("")), 0},
        {"float inf", Value(inf), INT_MAX},
        {"float -inf", Value(-inf), INT_MIN},
        {"just past max", Value(2147483648.0), INT_MAX},
        {"min exactly", Value(-2147483648.0), INT_MIN},
        {"in range truncates", Value(-2.9), -2},
        {"long digits", Value("99999999999"), INT_MAX},
        {"long negative digits", Value("-99999999999"), INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.asInt(), c.asInt);
    }
}

TEST(Value, CopiesContainersDeeply) {
    ValueMap inner{{"k", Value(1)}};
    Value original(ValueVector{Value(inner)});
    Value copy = original;
    // The original is reassigned after copying; the copy still holds its own vector and map.
    original = Value(5);
    ASSERT_EQ(copy.asValueVector().size(), 1u);
    EXPECT_EQ(copy.asValueVector()[0].asValueMap().at("k").asInt(), 1);
}

TEST(Value, WrongContainerKindGivesEmpty) {
    // Asking for a container of the wrong kind gives an empty one instead of failing.
    EXPECT_TRUE(Value(3).asValueMap().empty());
    EXPECT_TRUE(Value("x").asValueVector().empty());
}
