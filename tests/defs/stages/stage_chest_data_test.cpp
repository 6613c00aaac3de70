/*
 * Sets a castle HP threshold on a fresh StageChestData and compares both labels with a table.
 */
#include "defs/stages/stage_chest_data.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(StageChestData, TheLabelsComeFromTheThresholdRoundedHalfToEven) {
    struct Case {
        float threshold;
        const char* shortMessage;
        const char* longMessage;
    };
    // Thresholds of 0 and below share one short label, those of 1 and above another. The ties are
    // exact in binary: 62.5 goes to 62 and 37.5 to 38, the even neighbour each time.
    const Case cases[] = {
        {0.0f, "Cleared", "Complete with 0%+ HP to claim"},
        {-0.5f, "Cleared", "Complete with -50%+ HP to claim"},
        {1.0f, "Perfectly\nCleared", "Complete with 100%+ HP to claim"},
        {1.2f, "Perfectly\nCleared", "Complete with 120%+ HP to claim"},
        {0.625f, "Cleared at\n62%", "Complete with 62%+ HP to claim"},
        {0.375f, "Cleared at\n38%", "Complete with 38%+ HP to claim"},
        {0.5f, "Cleared at\n50%", "Complete with 50%+ HP to claim"},
    };
    for (const Case& c : cases) {
        StageChestData data;
        data.SetCastleHPPercent(c.threshold);
        EXPECT_EQ(data.GetShortMessage(), c.shortMessage) << c.threshold;
        EXPECT_EQ(data.GetLongMessage(), c.longMessage) << c.threshold;
    }
}

}  // namespace
}  // namespace quorvane
