/*
 * Looks up the rewards of a week and day by clamping both indices, and registers the config type
 * with its content folder.
 */
#include "meta/daily_rewards/daily_rewards_config.h"

#include "engine/content/record_binding.h"

#include <algorithm>

namespace quorvane {

int DailyRewardsConfig::GetWeekIndex(int week) const {
    if (week < 0)
        return 0;
    // With four authored weeks, week 9 gives 3. With none the result is -1, so GetRewardsByWeekDay
    // tests for an empty list before indexing.
    return std::min(week, WeeksCount() - 1);
}

Rewards DailyRewardsConfig::GetRewardsByWeekDay(int week, int day) const {
    if (_rewardsPerWeeks.empty())
        return {};
    const std::vector<DailyRewardDayData>& days = _rewardsPerWeeks[GetWeekIndex(week)].Days();
    if (days.empty())
        return {};
    const int count = static_cast<int>(days.size());
    return days[std::clamp(day, 0, count - 1)].ToRewards();
}

void RegisterDailyRewardsKinds(KindRegistry& kinds) {
    kinds.Register<DailyRewardsConfig>();
    kinds.AddFolder<DailyRewardsConfig>("daily_rewards");
}

}  // namespace quorvane
