#pragma once
// Counts rewarded videos watched, and skip-it tokens used in their place, for the watch-video quests: one
// shared counter in the streak system's store, counted only while a streak event runs.

#include "engine/base/event.h"

namespace quorvane {

class DailyStreakQuestSystem;
class IAdsService;
class SkipItSystem;

class DailyStreakRewardedAdsTracker {
  public:
    static constexpr const char* COUNTER_KEY = "RewardedAdsWatched";

    DailyStreakRewardedAdsTracker(IAdsService& ads, SkipItSystem& skipIt, DailyStreakQuestSystem& streak);

    int Count() const;

    Event<> OnCountChanged;

  private:
    void OnWatched();

    DailyStreakQuestSystem& _streak;
    Connections _connections;
};

}  // namespace quorvane
