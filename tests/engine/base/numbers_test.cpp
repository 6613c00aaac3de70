/*
 * Checks rounding, fixed-point text and conversion to int with tables of edge cases, mostly exact
 * halves and values just beside them. The two rounding rules differ on purpose: numeric results
 * send a half to the even neighbour, while text sends it away from zero.
 */
#include "engine/base/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvane {
namespace {

TEST(Numbers, RulesRoundHalfToEvenAndTextsRoundHalfAwayFromZero) {
    struct Row {
        double value;
        double even;
        const char* text;  // FormatFixed(value, 0)
    };
    const Row rows[] = {
        {0.5, 0.0, "1"},
        {1.5, 2.0, "2"},
        {2.5, 2.0, "3"},
        {3.5, 4.0, "4"},
        {-0.5, -0.0, "-1"},
        {-1.5, -2.0, "-2"},
        {-2.5, -2.0, "-3"},
        {2.4999, 2.0, "2"},
        {2.5001, 3.0, "3"},
        {0.0, 0.0, "0"},
        {1e15 + 0.5, 1e15, "1000000000000001"},
    };
    for (const Row& row : rows) {
        // Negative zero compares equal to zero, so the sign of the result for -0.5 is not checked.
        EXPECT_EQ(RoundHalfEven(row.value), row.even) << row.value;
        EXPECT_EQ(FormatFixed(row.value, 0), row.text) << row.value;
    }
    EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
    // 0.25 times 10 is exactly 2.5, which goes to the even 2.
    EXPECT_EQ(RoundHalfEven(0.25f * 10.0f) / 10.0f, 0.2f);  // a stat of 0.25 shows as 0.2
}

TEST(Numbers, FormatFixedRoundsExactHalvesUpAndAlwaysWritesAPoint) {
    struct Row {
        double value;
        int decimals;
        const char* text;
    };
    // The stored binary value decides, not the decimal as written: 9.95 lies a little below the
    // half and gives 9.9, while 9.75 is exact and gives 9.8. A negative value that rounds to zero
    // loses its minus sign.
    const Row rows[] = {
        {0.125, 2, "0.13"},  // exactly half: away from zero, where printf would give 0.12
        {0.375, 2, "0.38"}, {-0.125, 2, "-0.13"},    {2.675, 2, "2.67"},  // 2.675 is stored a little below
        {9.95, 1, "9.9"},   {9.75, 1, "9.8"},        {99.95, 0, "100"},  {9.5, 0, "10"},
        {0.5, 1, "0.5"},    {1234.5, 3, "1234.500"}, {-0.04, 1, "0.0"},  {0.005, 2, "0.01"},
        {12.0, 0, "12"},    {-7.25, 1, "-7.3"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FormatFixed(row.value, row.decimals), row.text) << row.value;
}

TEST(Numbers, ConversionsToIntClampInsteadOfOverflowing) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Converting an out-of-range double straight to int is undefined in C++, so the limits are
    // applied first; NaN becomes 0.
    EXPECT_EQ(RoundToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // ClampToInt drops the fraction, where rounding would give -3.
    EXPECT_EQ(ClampToInt(-2.9), -2);
}

}  // namespace
}  // namespace quorvane
