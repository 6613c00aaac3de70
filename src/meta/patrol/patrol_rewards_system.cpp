/*
 * Keeps a total of the patrol time and its split by stage, and turns the split into rewards on a
 * claim. AddDuration grows both together and Reset empties both. LoadData fills only the split and
 * the start time; Initialize then derives the total from them, so it has to come second.
 * Availability follows the total and is refreshed whenever time is added or reset.
 */
#include "meta/patrol/patrol_rewards_system.h"

#include "core/time/time_service.h"
#include "engine/base/clock.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/reward_storage.h"
#include "meta/economy/reward_system.h"
#include "meta/patrol/patrol_reward_cohort_adjuster.h"
#include "meta/patrol/patrol_rewards_config.h"
#include "meta/stages/stage_system.h"

#include <algorithm>

namespace quorvane {

PatrolRewardsSystem::PatrolRewardsSystem(const PatrolRewardsConfig& config, StageSystem& stages,
                                         RewardSystem& rewards,
                                         const PatrolRewardCohortAdjuster& cohortAdjuster, const Clock& clock)
    : _config(config), _stages(stages), _rewards(rewards), _cohortAdjuster(cohortAdjuster), _clock(clock) {}

void PatrolRewardsSystem::LoadData(const std::vector<PatrolDuration>& durations, DateTime patrolStartTime,
                                   bool firstUnlockRewardsClaimed) {
    _durationPerStage.clear();
    for (const PatrolDuration& duration : durations)
        _durationPerStage.insert_or_assign(duration.StageIndex, duration);
    _patrolStartTime = patrolStartTime;
    _firstUnlockRewardsClaimed = firstUnlockRewardsClaimed;
}

void PatrolRewardsSystem::Initialize() {
    // The maximum and the current stage's entry must be in place before RecoverDurations: the
    // first bounds the offline time, the second receives it.
    _maxPatrolDuration = _config.MaxPatrolTime().ToTimeSpan();
    RefreshCurrentStageDuration();
    RecoverDurations();
    _lastAvailableIndexChanged =
        _stages.OnLastAvailableIndexChanged.Connect([this] { RefreshCurrentStageDuration(); });
}

void PatrolRewardsSystem::UnlockFeature(bool isFirstUnlock) {
    _isUnlocked = true;
    if (!isFirstUnlock)
        return;
    const double credited = _config.UnlockedTime().TotalSeconds();
    AddDuration(credited);
    // The start moves back by the credit so that the time since the start matches the booked time.
    // With a credit of 2 hours and the game closed for 1, recovery sees 3 hours elapsed, 2 booked
    // and books the missing 1.
    _patrolStartTime = _clock.UtcNow() - TimeSpan::FromSeconds(credited);
}

void PatrolRewardsSystem::Tick() {
    Advance(TimeService::DeltaTime());
}

void PatrolRewardsSystem::Advance(double seconds) {
    if (!_isUnlocked)
        return;
    const double delta = std::clamp(seconds, 0.0, RoomLeft());
    if (delta > 0)
        AddDuration(delta);
}

// The floor of zero also keeps the upper bound of the clamps in Advance and RecoverDurations from
// falling below their lower one.
double PatrolRewardsSystem::RoomLeft() const {
    // The first unlock's credit may stand above the maximum; time is then never taken back.
    return std::max(0.0, (_maxPatrolDuration - _totalPatrolDuration).TotalSeconds());
}

void PatrolRewardsSystem::RefreshCurrentStageDuration() {
    _currentStageIndex = _stages.LastAvailableIndex();
    // An existing entry keeps its seconds, so coming back to a stage goes on from what was booked
    // there.
    if (_durationPerStage.find(_currentStageIndex) == _durationPerStage.end())
        _durationPerStage.emplace(_currentStageIndex, PatrolDuration{_currentStageIndex, 0});
}

void PatrolRewardsSystem::RecoverDurations() {
    const DateTime now = _clock.UtcNow();
    // A start that was never set has no elapsed time to recover, so it begins a new patrol just as
    // a future one does.
    if (_patrolStartTime > now || _patrolStartTime == DateTime::Never()) {
        Reset();
        return;
    }
    double booked = 0;
    for (const auto& [stage, duration] : _durationPerStage)
        booked += duration.Seconds;
    _totalPatrolDuration = TimeSpan::FromSeconds(booked);
    // Started 10 hours ago with 4 booked, 6 hours are missing; under a maximum of 8 only 4 of them
    // are booked.
    const double offline = ((now - _patrolStartTime) - _totalPatrolDuration).TotalSeconds();
    AddDuration(std::clamp(offline, 0.0, RoomLeft()));
}

void PatrolRewardsSystem::AddDuration(double seconds) {
    _totalPatrolDuration += TimeSpan::FromSeconds(seconds);
    auto current = _durationPerStage.find(_currentStageIndex);
    if (current != _durationPerStage.end())
        current.value().Seconds += static_cast<float>(seconds);
    RefreshAvailabilityStatus();
    OnTimeChanged();
}

void PatrolRewardsSystem::RefreshAvailabilityStatus() {
    const bool available = _totalPatrolDuration >= _config.NoRewardTime().ToTimeSpan();
    // The event is raised only when availability flips, not on each frame that adds time.
    if (available == _isRewardAvailable)
        return;
    _isRewardAvailable = available;
    OnRewardStatusChanged(available);
}

bool PatrolRewardsSystem::AreFirstUnlockRewardsDue() const {
    return !_firstUnlockRewardsClaimed && _config.HasFirstUnlockRewards();
}

Rewards PatrolRewardsSystem::GetRewards() const {
    if (!_isRewardAvailable)
        return {};
    RewardStorage summary;
    // Each stage is rounded down on its own: 1.5 hours at 1 per hour on two stages earn 1 and 1,
    // not 3.
    for (const auto& [stage, duration] : _durationPerStage)
        if (const PatrolRewardBundle* bundle = _config.GetRewardsPerStage(duration.StageIndex))
            summary.Add(bundle->GetRewards(duration.TotalHours()));
    const Rewards earned = summary.GetRewards();
    // The order matters. Limits come before the cohort bonus, so 100 bundles at a maximum of 100
    // can still become 125. The first-unlock rewards join last and are neither limited nor
    // multiplied.
    _config.ApplyRewardLimits(earned);
    _cohortAdjuster.Apply(earned);
    RewardStorage result(earned);
    if (AreFirstUnlockRewardsDue())
        result.Add(_config.FirstUnlockRewards());
    return result.GetRewards();
}

Rewards PatrolRewardsSystem::GetRewardsPerHour() const {
    const PatrolRewardBundle* bundle = _config.GetRewardsPerStage(_stages.LastAvailableIndex());
    if (bundle == nullptr)
        return {};
    // Rounded down like a claim, so a rate of 0.5 per hour shows as 0.
    Rewards rewards = bundle->GetRewards(1);
    _cohortAdjuster.Apply(rewards);
    return rewards;
}

Rewards PatrolRewardsSystem::ClaimRewards(RewardDisplayMode displayMode) {
    // Settled before the claim, under the same conditions GetRewards uses, so the rewards are
    // marked as claimed only when they were part of this grant.
    const bool firstUnlockRewardsIncluded = _isRewardAvailable && AreFirstUnlockRewardsDue();
    const Rewards rewards = GetRewards();
    Rewards granted =
        _rewards.ClaimReward(rewards, displayMode, EconomyEvent{"claim_patrol_reward", "patrol_reward", {}});
    if (firstUnlockRewardsIncluded)
        _firstUnlockRewardsClaimed = true;
    Reset();
    OnRewardsClaimed();
    return granted;
}

void PatrolRewardsSystem::Reset() {
    _totalPatrolDuration = TimeSpan();
    _durationPerStage.clear();
    _patrolStartTime = _clock.UtcNow();
    // Puts back an entry of zero seconds for the current stage after the clear; without it
    // AddDuration would raise the total but book the time on no stage.
    RefreshCurrentStageDuration();
    RefreshAvailabilityStatus();
}

std::vector<PatrolDuration> PatrolRewardsSystem::DurationPerStage() const {
    std::vector<PatrolDuration> durations;
    for (const auto& [stage, duration] : _durationPerStage)
        durations.push_back(duration);
    return durations;
}

}  // namespace quorvane
