#include "ui/arena/ui_arena_pass_popup.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Segment = UIArenaPassBarSegment;

// Rows at 1000, 1200 and 1600 with the highest rating at 1100: each row owns half the way to its
// neighbours, so the 1000 row's lower half is full and the 1200 row's upper half is empty.
TEST(UIArenaPassBar, EachRowFillsHalfTheWayToItsNeighbours) {
    EXPECT_FLOAT_EQ(Segment::UpperProgress(1000, 1000, 1100), 1);  // the first row's own rating, reached
    EXPECT_FLOAT_EQ(Segment::LowerProgress(1000, 1200, 1100), 1);
    EXPECT_FLOAT_EQ(Segment::UpperProgress(1000, 1200, 1100), 0);
    EXPECT_FLOAT_EQ(Segment::LowerProgress(1200, 1600, 1100), 0);
    // Half way up the 1200 row's upper half, and a quarter into its lower half.
    EXPECT_FLOAT_EQ(Segment::UpperProgress(1000, 1200, 1150), 0.5f);
    EXPECT_FLOAT_EQ(Segment::LowerProgress(1200, 1600, 1250), 0.25f);
    // The last row, with no next: full once reached.
    EXPECT_FLOAT_EQ(Segment::LowerProgress(1600, 1600, 1600), 1);
    EXPECT_FLOAT_EQ(Segment::LowerProgress(1600, 1600, 1599), 0);
}

}  // namespace
}  // namespace quorvane
