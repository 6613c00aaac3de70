/*
 * Routes two signals, a finished rewarded ad and a used skip-it token, into one handler that adds
 * one to the streak system's store; the tracker keeps no count of its own.
 */
#include "meta/quests/daily_streak_rewarded_ads_tracker.h"

#include "core/ads/ads_service.h"
#include "meta/economy/skip_it_system.h"
#include "meta/quests/daily_streak_quest_system.h"

namespace quorvane {

DailyStreakRewardedAdsTracker::DailyStreakRewardedAdsTracker(IAdsService& ads, SkipItSystem& skipIt,
                                                             DailyStreakQuestSystem& streak)
    : _streak(streak) {
    _connections += ads.OnRewardedAdFinished.Connect([this] { OnWatched(); });
    _connections += skipIt.OnSkipItUsed.Connect([this] { OnWatched(); });
}

int DailyStreakRewardedAdsTracker::Count() const {
    return _streak.GetCounter(COUNTER_KEY);
}

void DailyStreakRewardedAdsTracker::OnWatched() {
    if (!_streak.IsUnlocked() || !_streak.IsEventActive())
        return;
    // Stored before the event is raised, so a listener calling Count() reads the new total.
    _streak.IncrementCounter(COUNTER_KEY, 1);
    OnCountChanged();
}

}  // namespace quorvane
