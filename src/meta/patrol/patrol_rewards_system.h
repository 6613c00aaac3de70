#pragma once
// Idle rewards. While the patrol feature is unlocked, patrol time accumulates in real time up to the
// authored maximum, and the time since the patrol's start that was not yet booked (the game closed) is
// booked at the next start. Time is booked on the furthest unlocked stage of the active mode, each stage
// keeping its own hourly rates; once the total reaches the no-reward time the player may claim what the
// booked time earned (limits, cohort A's bonus and the one-off first-unlock rewards applied), which starts
// a new patrol at once. A patrol start in the future (the clock turned back) starts a new patrol.
//
// The booked time per stage, the start and whether the first-unlock rewards went out are kept in
// "GameData".

#include "defs/items/purchase_data.h"
#include "defs/items/reward.h"
#include "meta/features/feature_item.h"
#include "meta/patrol/patrol_duration.h"

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/di/hooks.h"

#include <vector>

namespace quorvane {

class Clock;
class PatrolRewardCohortAdjuster;
class PatrolRewardsConfig;
class RewardSystem;
class StageSystem;

class PatrolRewardsSystem final : public IFeatureUnlockSystem, public di::ITickable {
  public:
    PatrolRewardsSystem(const PatrolRewardsConfig& config, StageSystem& stages, RewardSystem& rewards,
                        const PatrolRewardCohortAdjuster& cohortAdjuster, const Clock& clock);
    PatrolRewardsSystem(const PatrolRewardsSystem&) = delete;
    PatrolRewardsSystem& operator=(const PatrolRewardsSystem&) = delete;

    // From the save, before Initialize; a later entry of a stage replaces an earlier one.
    void LoadData(const std::vector<PatrolDuration>& durations, DateTime patrolStartTime,
                  bool firstUnlockRewardsClaimed);
    // Once after loading, before the feature unlocks: books the time the game was closed.
    void Initialize();
    void UnlockFeature(bool isFirstUnlock) override;
    // Once a frame with the time service's wall-clock delta.
    void Tick() override;
    // The frame's wall-clock seconds, added while unlocked, never past the maximum nor below nothing.
    void Advance(double seconds);

    // What a claim would grant now; empty while nothing can be claimed.
    Rewards GetRewards() const;
    // An hour at the current stage's rates, with cohort A's bonus and without limits.
    Rewards GetRewardsPerHour() const;
    Rewards ClaimRewards(RewardDisplayMode displayMode);

    std::vector<PatrolDuration> DurationPerStage() const;
    bool FirstUnlockRewardsClaimed() const { return _firstUnlockRewardsClaimed; }
    DateTime PatrolStartTime() const { return _patrolStartTime; }
    TimeSpan TotalPatrolDuration() const { return _totalPatrolDuration; }
    bool IsRewardAvailable() const { return _isRewardAvailable; }
    bool IsUnlocked() const { return _isUnlocked; }

    Event<> OnTimeChanged;
    Event<bool> OnRewardStatusChanged;
    Event<> OnRewardsClaimed;

  private:
    void RefreshCurrentStageDuration();
    void RecoverDurations();
    void AddDuration(double seconds);
    void RefreshAvailabilityStatus();
    void Reset();
    // Seconds that may still be booked before the maximum; never negative.
    double RoomLeft() const;
    bool AreFirstUnlockRewardsDue() const;

    const PatrolRewardsConfig& _config;
    StageSystem& _stages;
    RewardSystem& _rewards;
    const PatrolRewardCohortAdjuster& _cohortAdjuster;
    const Clock& _clock;
    OrderedMap<int, PatrolDuration> _durationPerStage;
    int _currentStageIndex = 0;  // the key of the entry that receives new time
    TimeSpan _maxPatrolDuration;
    TimeSpan _totalPatrolDuration;
    DateTime _patrolStartTime = DateTime::Never();
    bool _isRewardAvailable = false;
    bool _isUnlocked = false;
    bool _firstUnlockRewardsClaimed = false;
    Connection _lastAvailableIndexChanged;
};

}  // namespace quorvane
