#pragma once
// The seven-day login calendar. Once per local calendar day the player claims the next day of the current
// week (twice its amounts for a video); the claim starts the countdown "DailyRewardsCooldown" to the next
// local midnight, and after the seventh claim the week rolls over when that countdown ends. Missed days
// neither skip nor reset a day: every claim takes the next one. Cohort A may see single days replaced.
//
// A day that holds a hero grants it without any display, and the hero waits as a pending unlock for the
// menu's unlock screen; at start and at each rollover a hero of a completed week that the player lacks is
// queued again. The week and day are kept in "GameData"; the countdown's end is kept with every cooldown.

#include "defs/items/purchase_data.h"
#include "defs/items/reward.h"
#include "meta/economy/cooldown_listener.h"
#include "meta/features/feature_item.h"

#include "engine/base/event.h"

namespace quorvane {

class CardPackVariantProvider;
class CooldownSystem;
class DailyRewardsConfig;
class HeroUnlocks;
class LocalNotificationService;
class RewardSystem;
class UnitCardCohortConfig;

// What the calendar reports; `day` is the 1-based day across weeks.
class DailyRewardsAnalytics {
  public:
    virtual ~DailyRewardsAnalytics() = default;
    virtual void TrackDailyRewardStarted(int day) = 0;
    virtual void TrackDailyRewardStep(int day, const Rewards& rewards) = 0;
    virtual void TrackDailyRewardCompleted(int day, const Rewards& rewards) = 0;
};

class DailyRewardsSystem final : public IFeatureUnlockSystem {
  public:
    static constexpr const char* COOLDOWN_GUID = "DailyRewardsCooldown";
    static constexpr int DAYS_PER_WEEK = 7;
    static constexpr int LAST_DAY_INDEX = 6;

    DailyRewardsSystem(const DailyRewardsConfig& config, const UnitCardCohortConfig& cohortConfig,
                       const CardPackVariantProvider& cardPackVariantProvider, CooldownSystem& cooldowns,
                       RewardSystem& rewards, HeroUnlocks& heroes, LocalNotificationService& notifications,
                       DailyRewardsAnalytics& analytics);
    ~DailyRewardsSystem() override;
    DailyRewardsSystem(const DailyRewardsSystem&) = delete;
    DailyRewardsSystem& operator=(const DailyRewardsSystem&) = delete;

    // From the save, unchanged, before Initialize.
    void LoadData(int week, int day);
    // Once after loading, before the feature unlocks: the countdown, a due rollover, missed heroes.
    void Initialize();
    void UnlockFeature(bool isFirstUnlock) override;

    int CurrentWeek() const { return _currentWeek; }
    // The next day to claim, 0 to 6; 7 once the week is claimed and before it rolls over.
    int CurrentDay() const { return _currentDay; }
    bool IsFeatureUnlocked() const { return _isFeatureUnlocked; }
    CooldownListener& Cooldown() { return _cooldown; }
    const CooldownListener& Cooldown() const { return _cooldown; }

    // Whether a claim is due; the claims themselves do not ask.
    bool IsReadyReward() const { return _isFeatureUnlocked && !_cooldown.IsActive(); }
    bool IsFirstWeek() const { return _currentWeek == 0; }
    int GetCumulativeDay(int day) const { return day + DAYS_PER_WEEK * _currentWeek + 1; }

    Rewards GetRewardsByWeekDay(int week, int day) const;
    Rewards GetRewardsByDay(int day) const { return GetRewardsByWeekDay(_currentWeek, day); }
    static bool HasHeroReward(const Rewards& rewards);
    bool HasHeroRewardForCurrentDay() const { return HasHeroReward(GetRewardsByDay(_currentDay)); }

    // Grants the current day's rewards times the multiplier and moves to the next day; returns what was
    // granted, bundles opened.
    Rewards ClaimRewardInternal(RewardDisplayMode displayMode, int multiplier);
    Rewards ClaimReward(RewardDisplayMode displayMode) { return ClaimRewardInternal(displayMode, 1); }
    Rewards ClaimDoubleReward(RewardDisplayMode displayMode) { return ClaimRewardInternal(displayMode, 2); }

    Event<> OnWeekChanged;

  private:
    void CheckWeeklyCycle(bool isCooldown);
    void RecoverMissedHeroRewards();
    void LimitCooldownToNextMidnight();
    static TimeSpan TimeToNextLocalDay();

    const DailyRewardsConfig& _config;
    const UnitCardCohortConfig& _cohortConfig;
    const CardPackVariantProvider& _cardPackVariantProvider;
    CooldownSystem& _cooldowns;
    RewardSystem& _rewards;
    HeroUnlocks& _heroes;
    LocalNotificationService& _notifications;
    DailyRewardsAnalytics& _analytics;
    CooldownListener _cooldown{COOLDOWN_GUID};
    int _currentWeek = 0;
    int _currentDay = 0;
    bool _isFeatureUnlocked = false;
    Connection _cooldownStatus;
};

}  // namespace quorvane
