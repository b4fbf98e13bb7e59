#include "state/NumberFormat.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

namespace {

std::string streamed(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

struct NumberCase {
    double value;
    const char* text;
};

TEST(FormatNumber, WritesTheTableLikeADefaultStream) {
    const NumberCase cases[] = {
        {60.0, "60"},
        {12.5, "12.5"},
        {3.3, "3.3"},
        {56.70006, "56.7001"},
        {0.000341074, "0.000341074"},
        {1e6, "1e+06"},
        {999999.0, "999999"},
        {1e-5, "1e-05"},
        {0.0001, "0.0001"},
        {0.0, "0"},
        {-0.0, "-0"},
        {-3.3, "-3.3"},
        {-60.0, "-60"},
        {-0.0996589, "-0.0996589"},
        {123456789.0, "1.23457e+08"},
        {1.0 / 3.0, "0.333333"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(formatNumber(c.value), c.text) << "value " << c.value;
        EXPECT_EQ(formatNumber(c.value), streamed(c.value)) << "value " << c.value;
    }
}

// The countdown formats a float that loses 0.1 each tick from 60 until it is below zero.
TEST(FormatNumber, WritesEveryCountdownValueLikeADefaultStream) {
    for (float time = 60.0f; time > -0.5f; time -= 0.1f) {
        ASSERT_EQ(formatNumber(time), streamed(time)) << "time " << time;
    }
}

TEST(FormatNumber, WritesRandomFloatsLikeADefaultStream) {
    std::mt19937 generator(20261217);
    std::uniform_int_distribution<uint32_t> bits;
    std::uniform_real_distribution<double> seconds(-200.0, 400.0);
    for (int i = 0; i < 100000; ++i) {
        const uint32_t pattern = bits(generator);
        float anyFloat;
        std::memcpy(&anyFloat, &pattern, sizeof anyFloat);
        ASSERT_EQ(formatNumber(anyFloat), streamed(anyFloat)) << "bits " << pattern;

        const double time = seconds(generator);
        ASSERT_EQ(formatNumber(time), streamed(time)) << "time " << time;
    }
}

}  // namespace
