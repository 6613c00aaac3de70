/*
 * Runs a cycle of claim, countdown and rollover. A claim grants the current day, advances
 * _currentDay and starts the cooldown; the end of the cooldown after the last day moves to the
 * next week and resets the day to 0. LoadData must come before Initialize, which checks the loaded
 * week and day against the cooldown. Rewards are looked up again for each use, and heroes among
 * them are passed to HeroUnlocks as pending.
 */
#include "meta/daily_rewards/daily_rewards_system.h"

#include "core/notifications/local_notification_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/time/time_service.h"
#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "meta/daily_rewards/daily_rewards_config.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/hero_reward_applier.h"
#include "meta/economy/reward_system.h"

#include <algorithm>

namespace quorvane {
namespace {

// A reward without an item fails the cast and counts as no hero.
bool IsHero(const Reward& reward) {
    return dynamic_cast<const HeroItemData*>(reward.InventoryItemData()) != nullptr;
}

}  // namespace

DailyRewardsSystem::DailyRewardsSystem(const DailyRewardsConfig& config,
                                       const UnitCardCohortConfig& cohortConfig,
                                       const CardPackVariantProvider& cardPackVariantProvider,
                                       CooldownSystem& cooldowns, RewardSystem& rewards, HeroUnlocks& heroes,
                                       LocalNotificationService& notifications,
                                       DailyRewardsAnalytics& analytics)
    : _config(config),
      _cohortConfig(cohortConfig),
      _cardPackVariantProvider(cardPackVariantProvider),
      _cooldowns(cooldowns),
      _rewards(rewards),
      _heroes(heroes),
      _notifications(notifications),
      _analytics(analytics) {}

DailyRewardsSystem::~DailyRewardsSystem() {
    // The listener is a member of this object, so it is removed from the cooldown system before it
    // is destroyed.
    _cooldowns.RemoveListener(_cooldown);
}

void DailyRewardsSystem::LoadData(int week, int day) {
    _currentWeek = week;
    _currentDay = day;
}

void DailyRewardsSystem::Initialize() {
    _cooldowns.AddListener(_cooldown);
    LimitCooldownToNextMidnight();
    // Connected after the limit is applied, so a status change raised by that cut does not reach
    // CheckWeeklyCycle; the direct call below looks at the resulting state instead.
    _cooldownStatus =
        _cooldown.OnStatusChanged.Connect([this](bool isActive) { CheckWeeklyCycle(isActive); });
    CheckWeeklyCycle(_cooldown.IsActive());
    // Needed on starts without a rollover, since CheckWeeklyCycle recovers heroes only when the
    // week changes.
    RecoverMissedHeroRewards();
}

void DailyRewardsSystem::UnlockFeature(bool isFirstUnlock) {
    _isFeatureUnlocked = true;
    if (isFirstUnlock)
        _analytics.TrackDailyRewardStarted(GetCumulativeDay(_currentDay));
}

Rewards DailyRewardsSystem::GetRewardsByWeekDay(int week, int day) const {
    if (_cardPackVariantProvider.IsCohortA()) {
        // The week is clamped as in the authored table, so an override for the last week repeats
        // with it. An override stands for the whole day's list; without one, the authored day
        // applies.
        if (std::optional<Rewards> rewards =
                _cohortConfig.TryGetDailyRewardOverride(_config.GetWeekIndex(week), day))
            return std::move(*rewards);
    }
    return _config.GetRewardsByWeekDay(week, day);
}

bool DailyRewardsSystem::HasHeroReward(const Rewards& rewards) {
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const std::shared_ptr<Reward>& reward) { return reward && IsHero(*reward); });
}

Rewards DailyRewardsSystem::ClaimRewardInternal(RewardDisplayMode displayMode, int multiplier) {
    // The authored table builds new reward objects on each call, so the multiplied amounts do not
    // reach the config.
    Rewards rewards = GetRewardsByWeekDay(_currentWeek, _currentDay);
    if (multiplier > 1)
        for (const std::shared_ptr<Reward>& reward : rewards)
            if (reward)
                reward->SetAmount(reward->Amount() * multiplier);
    const bool hasHero = HasHeroReward(rewards);
    // One hero silences the display of the whole day, the other rewards included.
    Rewards granted = _rewards.ClaimReward(rewards, hasHero ? RewardDisplayMode::NONE : displayMode,
                                           EconomyEvent{"claim_daily_reward", "daily_reward", {}});
    if (hasHero)
        for (const std::shared_ptr<Reward>& reward : granted)
            if (reward && IsHero(*reward))
                _heroes.AddPendingUnlock(reward->InventoryItemData()->Guid());

    // Taken before the day advances: in week index 1, day index 6 gives 6 + 7 * 1 + 1 = 14.
    const int day = GetCumulativeDay(_currentDay);
    _analytics.TrackDailyRewardStep(day, granted);
    if (_currentDay >= LAST_DAY_INDEX)
        _analytics.TrackDailyRewardCompleted(day, granted);
    // After the last day this leaves 7, which marks the week as claimed until CheckWeeklyCycle
    // resets it. It precedes AddCooldown, so whatever the cooldown triggers already sees the new
    // day.
    ++_currentDay;

    _cooldowns.AddCooldown(COOLDOWN_GUID, TimeToNextLocalDay());
    _notifications.ScheduleDailyRewardNotification();
    return granted;
}

TimeSpan DailyRewardsSystem::TimeToNextLocalDay() {
    // The last tick of the local day, in real time, so a night that a clock change shortens or lengthens
    // counts down as it passes.
    const DateTime end = TimeService::Now().Date().AddDays(1) - TimeSpan(1);
    // Both ends are in UTC: at 22:00 on a night without a clock change, two hours less one tick
    // remain.
    return TimeService::LocalToUtc(end) - TimeService::UtcNow();
}

void DailyRewardsSystem::LimitCooldownToNextMidnight() {
    // A countdown saved before the device clock was turned back would outlast the day by as much; no claim
    // waits longer than the current local day.
    if (!_cooldown.IsActive())
        return;
    const double limit = std::max(0.0, TimeToNextLocalDay().TotalSeconds());
    // With a claim at 20:00 and the clock then set to 15:00 the day before, 33 hours remain
    // against a limit of about 9, so the countdown is cut to 9. The extra second leaves tiny
    // differences alone.
    if (_cooldowns.GetSeconds(COOLDOWN_GUID) > limit + 1)
        _cooldowns.SetCooldown(COOLDOWN_GUID, limit);
}

void DailyRewardsSystem::CheckWeeklyCycle(bool isCooldown) {
    // Day index 6 can still be claimed, so only 7 rolls over, and only once the countdown has
    // ended.
    if (isCooldown || _currentDay <= LAST_DAY_INDEX)
        return;
    ++_currentWeek;
    _currentDay = 0;
    // Raised after both counters have moved, so listeners read the new week and day 0.
    OnWeekChanged();
    RecoverMissedHeroRewards();
}

void DailyRewardsSystem::RecoverMissedHeroRewards() {
    // Only completed weeks count: with _currentWeek at 2, weeks 0 and 1 are walked. The cap leaves
    // out weeks past the authored ones, which merely repeat the last. Ownership is not tested
    // here, so AddPendingUnlock must cope with heroes the player already has.
    const int weeks = std::min(_currentWeek, _config.WeeksCount());
    for (int week = 0; week < weeks; ++week)
        for (int day = 0; day < DAYS_PER_WEEK; ++day)
            for (const std::shared_ptr<Reward>& reward : GetRewardsByWeekDay(week, day))
                if (reward && IsHero(*reward))
                    _heroes.AddPendingUnlock(reward->InventoryItemData()->Guid());
}

}  // namespace quorvane
