#pragma once
// The records of cohort A's reward tables: a stage's card bundle amounts after a victory and a defeat,
// and the rewards that replace a day's login reward, a streak milestone's, or add to an endless milestone
// and replace an endless placement's. The daily and endless features read these records only through the
// cohort's operations.

#include "defs/items/reward.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class StageRunCardBundleOverride {
  public:
    int StageIndex() const { return _stageIndex; }
    int GetAmount(bool isVictory) const { return isVictory ? _victoryAmount : _defeatAmount; }

  private:
    int _stageIndex = 0;  // 0-based
    int _defeatAmount = 0;
    int _victoryAmount = 0;
    BOOST_DESCRIBE_CLASS(StageRunCardBundleOverride, (), (), (), (_stageIndex, _defeatAmount, _victoryAmount))
};

struct DailyRewardOverride {
    std::vector<RewardData> rewards;
    int weekIndex = 0;
    int dayIndex = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRewardOverride, (), (rewards, weekIndex, dayIndex))

struct DailyStreakMilestoneOverride {
    std::vector<RewardData> rewards;
    int milestoneIndex = 0;
};
BOOST_DESCRIBE_STRUCT(DailyStreakMilestoneOverride, (), (rewards, milestoneIndex))

struct EndlessMilestoneData {
    int requiredWave = 10;
    std::vector<RewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(EndlessMilestoneData, (), (requiredWave, rewards))

// Ranks from `fromRank` to `toRank`, both included.
struct EndlessPlacementRewardData {
    int fromRank = 1;
    int toRank = 1;
    std::vector<RewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(EndlessPlacementRewardData, (), (fromRank, toRank, rewards))

}  // namespace quorvane
