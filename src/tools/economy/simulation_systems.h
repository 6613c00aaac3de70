#pragma once
// The three scene systems between the economy simulator's main loop and the game's own systems:
// simulated time (sessions, days and the clock that the time-driven systems follow), the grant path with
// its ledger entries and the follow-up that the menu would do after a reward, and the purchases assumed
// before the run.

#include "defs/items/reward.h"
#include "engine/base/date_time.h"
#include "engine/platform/uniform_random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class CooldownSystem;
class EnergySystem;
class FeatureItem;
class FeatureUnlockConfig;
class FeatureUnlockSystem;
class PatrolRewardsSystem;
class HeroConfig;
class HeroSystem;
class PlayerLevelSystem;
class PurchaseCountsTracker;
class PurchaseData;
class RewardSystem;
class SimulationConfig;
class SimulationSnapshot;
class UnitCardConfig;
class UnitCardSystem;
template <class T>
class Ref;

class SimulationTimeSystem {
  public:
    // The session counts are drawn from a generator of its own, seeded once.
    SimulationTimeSystem(const SimulationConfig& simulationConfig, CooldownSystem& cooldownSystem,
                         EnergySystem& energySystem, PatrolRewardsSystem& patrolRewardsSystem,
                         std::uint64_t seed);

    // One time step, at the start of every iteration.
    void Iterate(SimulationSnapshot& simulationSnapshot);
    bool DayEndedThisIteration() const { return _dayEndedThisIteration; }

    void EnsureDaySessionCountResolved(const SimulationSnapshot& simulationSnapshot);
    void ShiftGameplayDuration(const SimulationSnapshot& simulationSnapshot);
    void TryAdvanceSession(SimulationSnapshot& simulationSnapshot);
    bool HasEnoughEnergy() const;
    void ShiftNight(SimulationSnapshot& simulationSnapshot);
    void ShiftDelayBetweenSessions();
    TimeSpan CalculateNightDuration(int dayIndex) const;

    int MaxSessionsForCurrentDay() const { return _maxSessionsForCurrentDay; }
    TimeSpan PerSessionDuration() const { return _perSessionDuration; }

  private:
    bool _dayEndedThisIteration = false;
    const SimulationConfig& _simulationConfig;
    CooldownSystem& _cooldownSystem;
    EnergySystem& _energySystem;
    PatrolRewardsSystem& _patrolRewardsSystem;
    UniformRandom _random;
    TimeSpan _previousGameplayDuration;
    int _maxSessionsForCurrentDay = 0;
    TimeSpan _perSessionDuration;
    bool _daySessionCountResolved = false;
};

// Grants without any display, enters what was granted in the ledger, then levels the player up with the
// level rewards and unlocks the heroes waiting for it with their unlock rewards.
class SimulationRewardSystem {
  public:
    SimulationRewardSystem(RewardSystem& rewardSystem, SimulationSnapshot& simulationSnapshot,
                           PlayerLevelSystem& playerLevelSystem, FeatureUnlockSystem& featureUnlockSystem,
                           HeroSystem& heroSystem, const HeroConfig& heroConfig,
                           UnitCardSystem& unitCardSystem, const UnitCardConfig& unitCardConfig,
                           const FeatureUnlockConfig& featureUnlockConfig,
                           PatrolRewardsSystem& patrolRewardsSystem);

    Rewards ClaimReward(const std::string& rewardType, const Rewards& rewards);
    // For a list that a driven system has already granted.
    void HandleSimulationReward(const std::string& rewardType, const Rewards& rewards);

    void TryLevelUp();
    void UnlockPendingHeroes();
    void ClaimHeroUnlockReward(const std::string& guid);
    void ClaimHeroUnitCardUnlockRewards(const std::string& heroGuid);
    void TryUnlockFeatures();
    // The patrol's first claim when the patrol is the feature just unlocked.
    void HandlePatrolUnlock(const FeatureItem& item);

  private:
    RewardSystem& _rewardSystem;
    SimulationSnapshot& _simulationSnapshot;
    PlayerLevelSystem& _playerLevelSystem;
    FeatureUnlockSystem& _featureUnlockSystem;
    HeroSystem& _heroSystem;
    const HeroConfig& _heroConfig;
    UnitCardSystem& _unitCardSystem;
    const UnitCardConfig& _unitCardConfig;
    const FeatureUnlockConfig& _featureUnlockConfig;
    PatrolRewardsSystem& _patrolRewardsSystem;
};

class SimulationPurchaseSystem {
  public:
    SimulationPurchaseSystem(SimulationRewardSystem& simulationRewardSystem,
                             PurchaseCountsTracker& purchaseCountsTracker);

    // Inventory purchases are granted for free and counted; chest purchases are skipped.
    void ApplyPurchases(const std::vector<Ref<PurchaseData>>& purchases);

  private:
    SimulationRewardSystem& _simulationRewardSystem;
    PurchaseCountsTracker& _purchaseCountsTracker;
};

}  // namespace quorvane
