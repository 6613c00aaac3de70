#pragma once
// The daily streak event's authored configuration (content/daily_streak_quests/): how many calendar days
// an event lasts, the points a claimed quest adds, one week of daily quests per event (the last repeats)
// and the points milestones.

#include "defs/items/reward.h"
#include "meta/quests/meta_quest_data.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class DailyStreakDayData {
  public:
    const MetaQuestModules& Quests() const { return _quests; }

  private:
    MetaQuestModules _quests;
    BOOST_DESCRIBE_CLASS(DailyStreakDayData, (), (), (), (_quests))
};

class DailyStreakWeekData {
  public:
    const std::vector<DailyStreakDayData>& Days() const { return _days; }

  private:
    std::vector<DailyStreakDayData> _days;
    BOOST_DESCRIBE_CLASS(DailyStreakWeekData, (), (), (), (_days))
};

class PointsMilestoneData {
  public:
    int RequiredPoints() const { return _requiredPoints; }
    const std::vector<RewardData>& Rewards() const { return _rewards; }

  private:
    int _requiredPoints = 0;
    std::vector<RewardData> _rewards;
    BOOST_DESCRIBE_CLASS(PointsMilestoneData, (), (), (), (_requiredPoints, _rewards))
};

class DailyStreakQuestConfig {
  public:
    int DurationDays() const { return _durationDays; }
    int PointsPerQuest() const { return _pointsPerQuest; }
    const std::vector<DailyStreakWeekData>& Weeks() const { return _weeks; }
    const std::vector<PointsMilestoneData>& MilestoneRewards() const { return _milestoneRewards; }

    // An authoring check: a week with more days than the event lasts would never show its last days.
    bool IsDurationLowerThanLongestWeek() const { return _durationDays < GetLongestWeekDayCount(); }
    int GetLongestWeekDayCount() const;

  private:
    int _durationDays = 14;
    int _pointsPerQuest = 1;
    std::vector<DailyStreakWeekData> _weeks;
    std::vector<PointsMilestoneData> _milestoneRewards;
    BOOST_DESCRIBE_CLASS(DailyStreakQuestConfig, (), (), (),
                         (_durationDays, _pointsPerQuest, _weeks, _milestoneRewards))
};

}  // namespace quorvane
