/*
 * Checks the fill of a streak bar segment and the text of the event timer, both through static
 * functions that need no scene.
 */
#include "engine/base/date_time.h"
#include "ui/quests/ui_daily_streak_quest_popup.h"
#include "ui/quests/ui_daily_streak_rewards_bar.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(DailyStreakRewardsBar, EachSegmentFillsFromThePreviousMilestoneToItsOwn) {
    struct Case {
        int start, end, total;
        float value;
    };
    const float full = UIDailyStreakRewardsBar::SLIDER_OVERFLOW_VALUE;
    // Between its ends a segment fills in proportion: 5 points from 3 to 7 give (5 - 3) / (7 - 3)
    // = 0.5. A segment from 7 to 7 has no length to divide by, so it is empty at 6 points and full
    // at 7.
    const Case cases[] = {
        {0, 3, 5, full},                                     // milestones at 3, 7 and 12 with 5 points
        {3, 7, 5, 0.5f}, {7, 12, 5, 0.0f}, {3, 7, 7, full},  // exactly at a milestone
        {7, 7, 6, 0.0f},                                     // two milestones of the same points
        {7, 7, 7, full},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIDailyStreakRewardsBar::SegmentValue(c.start, c.end, c.total), c.value)
            << c.start << " to " << c.end << " at " << c.total;
}

// The two largest units are shown, and a zero in the second stays: one day reads 1d 0h, and below
// a day the text changes to hours and minutes.
TEST(DailyStreakQuestPopup, TheTimerShowsDaysAndHoursUntilTheLastDay) {
    EXPECT_EQ(UIDailyStreakQuestPopup::TimerText(TimeSpan(13, 14, 0, 0)), "Event Ends: 13d 14h");
    EXPECT_EQ(UIDailyStreakQuestPopup::TimerText(TimeSpan(1, 0, 0, 0)), "Event Ends: 1d 0h");
    EXPECT_EQ(UIDailyStreakQuestPopup::TimerText(TimeSpan(0, 23, 59, 0)), "Event Ends: 23h 59m");
    EXPECT_EQ(UIDailyStreakQuestPopup::TimerText(TimeSpan()), "Event Ends: 0h 0m");
}

}  // namespace
}  // namespace quorvane
