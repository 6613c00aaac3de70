#pragma once
// The authored login calendar (content/daily_rewards/): weeks of seven days, each day a list of rewards.
// Weeks past the last authored one repeat it, and a day index past a week's last day reads that last day.

#include "defs/items/reward.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

class DailyRewardDayData {
  public:
    const std::vector<RewardData>& RewardsData() const { return _rewards; }
    // New rewards on every call, so the caller may change their amounts.
    Rewards ToRewards() const { return quorvane::ToRewards(_rewards); }

  private:
    std::vector<RewardData> _rewards;
    BOOST_DESCRIBE_CLASS(DailyRewardDayData, (), (), (), (_rewards))
};

class RewardsPerWeekData {
  public:
    const std::vector<DailyRewardDayData>& Days() const { return _days; }

  private:
    std::vector<DailyRewardDayData> _days;
    BOOST_DESCRIBE_CLASS(RewardsPerWeekData, (), (), (), (_days))
};

class DailyRewardsConfig {
  public:
    const std::string& Guid() const { return _guid; }
    int WeeksCount() const { return static_cast<int>(_rewardsPerWeeks.size()); }
    const std::vector<RewardsPerWeekData>& Weeks() const { return _rewardsPerWeeks; }
    // 0 for a negative week, the last authored week past the end.
    int GetWeekIndex(int week) const;
    // Fresh rewards of the clamped week and day; empty without weeks or days.
    Rewards GetRewardsByWeekDay(int week, int day) const;

  private:
    std::string _guid;
    std::vector<RewardsPerWeekData> _rewardsPerWeeks;
    BOOST_DESCRIBE_CLASS(DailyRewardsConfig, (), (), (), (_guid, _rewardsPerWeeks))
};

void RegisterDailyRewardsKinds(KindRegistry& kinds);

}  // namespace quorvane
