/*
 * Checks that numbers read from a save are moved into their allowed range, with a logged warning
 * naming the old value when one moves.
 */
#include "core/saves/saved_values.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

TEST(SavedValuesTest, OnlyValuesOutOfRangeAreMovedAndEachIsNamed) {
    struct Case {
        int value, minimum, maximum, expected;
        bool warned;
    };
    // The bounds themselves pass without a warning. In the last row the minimum 5 is above the
    // maximum 2, and the minimum wins, so 3 becomes 5.
    const Case cases[] = {{5, 0, 10, 5, false}, {0, 0, 10, 0, false},          {10, 0, 10, 10, false},
                          {-7, 0, 10, 0, true}, {1000000000, 0, 10, 10, true}, {3, 5, 2, 5, true}};
    for (const Case& c : cases) {
        log::Capture capture;
        EXPECT_EQ(SavedInRange("The energy", c.value, c.minimum, c.maximum), c.expected) << c.value;
        EXPECT_EQ(capture.Contains("[Saves] The energy was " + std::to_string(c.value) + " in the save"),
                  c.warned)
            << c.value;
    }
    log::Capture capture;
    EXPECT_EQ(SavedAtLeast("The player's level", -7, 0), 0);
    EXPECT_EQ(SavedAtLeast("The player's level", 1000000000, 0), 1000000000);
    EXPECT_TRUE(capture.Contains("The player's level was -7 in the save; it reads as 0"));
}

}  // namespace
}  // namespace quorvane::test
