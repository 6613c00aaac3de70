/*
 * Checks how loading progress from 0 to 1 becomes a percentage text.
 */
#include "ui/loading/ui_loading_progress_slider.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(UILoadingProgressSlider, ShowsWholePercentRoundingHalvesToEven) {
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes down to 12 and 37.5 up
    // to 38. 0.994 stays at 99%.
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"},  {0.125f, "12%"}, {0.375f, "38%"},
                                                   {0.5f, "50%"}, {0.994f, "99%"}, {1.0f, "100%"}};
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(UILoadingProgressSlider::ProgressText(progress), text) << progress;
}

}  // namespace
}  // namespace quorvane
