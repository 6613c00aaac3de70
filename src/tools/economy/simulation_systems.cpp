/*
 * Moves the simulated clock and hands out rewards for the economy simulator, with the snapshot as
 * the state shared between the steps. A time step shifts the clock by play time and, where due, by
 * a session gap or a night, then passes one elapsed span to cooldowns, patrol and energy. A reward
 * is entered in the ledger and followed by level-ups, feature unlocks and hero unlocks, which can
 * bring further rewards and so re-enter the same path. Assumed purchases are counted first and
 * then take that path too.
 */
#include "tools/economy/simulation_systems.h"

#include "core/time/time_service.h"
#include "defs/cards/hero_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/reward_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/player/player_level_system.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_snapshot.h"

#include <algorithm>

namespace quorvane {

SimulationTimeSystem::SimulationTimeSystem(const SimulationConfig& simulationConfig,
                                           CooldownSystem& cooldownSystem, EnergySystem& energySystem,
                                           PatrolRewardsSystem& patrolRewardsSystem, std::uint64_t seed)
    : _simulationConfig(simulationConfig),
      _cooldownSystem(cooldownSystem),
      _energySystem(energySystem),
      _patrolRewardsSystem(patrolRewardsSystem),
      _random(seed) {}

void SimulationTimeSystem::Iterate(SimulationSnapshot& snapshot) {
    _dayEndedThisIteration = false;
    EnsureDaySessionCountResolved(snapshot);
    ShiftGameplayDuration(snapshot);
    TryAdvanceSession(snapshot);
    // The clock's movements of this step reach the time-driven systems as one elapsed span: the patrol
    // gathers the night's time as the energy recovers over it.
    TimeService::Current().Tick();
    const double elapsed = TimeService::DeltaTime();
    _cooldownSystem.Tick(elapsed);
    _patrolRewardsSystem.Advance(elapsed);
    _energySystem.Tick(elapsed);
}

void SimulationTimeSystem::EnsureDaySessionCountResolved(const SimulationSnapshot& snapshot) {
    // The count is drawn at random, so it is drawn once per day: a second draw would move the
    // session bounds in the middle of the day. ShiftNight clears the flag, and the next Iterate
    // draws for the new day. A day without a plan gets zero sessions of zero length.
    if (_daySessionCountResolved)
        return;
    const DailySessionConfig* plan = _simulationConfig.GetDailySessionConfig(snapshot.Day);
    _maxSessionsForCurrentDay = plan != nullptr ? plan->GetResolvedSessionCount(_random) : 0;
    _perSessionDuration = plan != nullptr ? plan->GetSessionDuration(_maxSessionsForCurrentDay) : TimeSpan{};
    _daySessionCountResolved = true;
}

void SimulationTimeSystem::ShiftGameplayDuration(const SimulationSnapshot& snapshot) {
    const TimeSpan delta = snapshot.Duration - _previousGameplayDuration;
    _previousGameplayDuration = snapshot.Duration;
    TimeService::ShiftTimeBy(delta);
}

void SimulationTimeSystem::TryAdvanceSession(SimulationSnapshot& snapshot) {
    // SessionDuration is not reset between sessions, only when the night comes, so the bound grows
    // with the index: with 20-minute sessions, index 1 ends past 40 minutes. Exactly 40 still
    // belongs to the session, and too little energy ends it early.
    const TimeSpan bound(_perSessionDuration.Ticks() * (snapshot.SessionIndex + 1));
    if (snapshot.SessionDuration <= bound && HasEnoughEnergy())
        return;
    snapshot.SessionIndex += 1;
    // With three sessions, indexes 1 and 2 follow a delay and reaching 3 starts the night. One
    // call advances by one session at most.
    if (snapshot.SessionIndex < _maxSessionsForCurrentDay)
        ShiftDelayBetweenSessions();
    else
        ShiftNight(snapshot);
}

bool SimulationTimeSystem::HasEnoughEnergy() const {
    return _energySystem.EnergyAmount() >= _energySystem.GetEnergyConfig().SessionPrice();
}

void SimulationTimeSystem::ShiftNight(SimulationSnapshot& snapshot) {
    _dayEndedThisIteration = true;
    // The night is computed from the day that ends, so its index is kept before Day moves on.
    // _maxSessionsForCurrentDay still holds that day's count here, because clearing the flag only
    // makes the next Iterate draw a new one.
    const int endingDay = snapshot.Day;
    snapshot.Day += 1;
    snapshot.SessionIndex = 0;
    snapshot.SessionDuration = TimeSpan{};
    TimeService::ShiftTimeBy(CalculateNightDuration(endingDay));
    _daySessionCountResolved = false;
}

void SimulationTimeSystem::ShiftDelayBetweenSessions() {
    TimeService::ShiftTimeBy(_simulationConfig.DelayBetweenSessions());
}

// The night fills what the plan and the gaps leave of 24 hours. With 60 planned minutes, three
// sessions and a two-hour delay it lasts 24 - 1 - 2 * 2 = 19 hours. Zero sessions count no gaps,
// and a plan that overruns the day gives a night of zero, not a negative one.
TimeSpan SimulationTimeSystem::CalculateNightDuration(int dayIndex) const {
    const DailySessionConfig* plan = _simulationConfig.GetDailySessionConfig(dayIndex);
    const double planned = plan != nullptr ? plan->TotalPlaytimeMinutes() : 0.0;
    const std::int64_t gaps =
        _simulationConfig.DelayBetweenSessions().Ticks() * std::max(0, _maxSessionsForCurrentDay - 1);
    const std::int64_t night = TimeSpan(24, 0, 0).Ticks() - TimeSpan::FromMinutes(planned).Ticks() - gaps;
    return TimeSpan(std::max<std::int64_t>(0, night));
}

SimulationRewardSystem::SimulationRewardSystem(
    RewardSystem& rewardSystem, SimulationSnapshot& simulationSnapshot, PlayerLevelSystem& playerLevelSystem,
    FeatureUnlockSystem& featureUnlockSystem, HeroSystem& heroSystem, const HeroConfig& heroConfig,
    UnitCardSystem& unitCardSystem, const UnitCardConfig& unitCardConfig,
    const FeatureUnlockConfig& featureUnlockConfig, PatrolRewardsSystem& patrolRewardsSystem)
    : _rewardSystem(rewardSystem),
      _simulationSnapshot(simulationSnapshot),
      _playerLevelSystem(playerLevelSystem),
      _featureUnlockSystem(featureUnlockSystem),
      _heroSystem(heroSystem),
      _heroConfig(heroConfig),
      _unitCardSystem(unitCardSystem),
      _unitCardConfig(unitCardConfig),
      _featureUnlockConfig(featureUnlockConfig),
      _patrolRewardsSystem(patrolRewardsSystem) {}

Rewards SimulationRewardSystem::ClaimReward(const std::string& rewardType, const Rewards& rewards) {
    Rewards granted = _rewardSystem.ClaimReward(rewards, RewardDisplayMode::NONE);
    HandleSimulationReward(rewardType, granted);
    return granted;
}

void SimulationRewardSystem::HandleSimulationReward(const std::string& rewardType, const Rewards& rewards) {
    // The ledger entry comes before the follow-up, since a level-up or a hero unlock adds entries
    // of its own through this same method.
    SimulationSnapshotExtensions::AddRewards(_simulationSnapshot, rewardType, rewards);
    TryLevelUp();
    UnlockPendingHeroes();
}

void SimulationRewardSystem::TryLevelUp() {
    const bool gained = _playerLevelSystem.TryLevelUp();
    // The level is written even when nothing was gained, so the snapshot follows the player system
    // after every reward.
    _simulationSnapshot.PlayerLevel = _playerLevelSystem.CurrentLevelIndex();
    if (!gained)
        return;
    // As the menu's level-up popup: the rewards of every level gained are claimed, then the level-up is
    // complete. Rewards that bring experience may level up again inside the claim.
    const Rewards granted = _playerLevelSystem.ClaimRewards(RewardDisplayMode::NONE);
    HandleSimulationReward(SimulationLedger::PLAYER_LEVEL_UP, granted);
    _playerLevelSystem.CompleteLevelUp();
    TryUnlockFeatures();
}

void SimulationRewardSystem::UnlockPendingHeroes() {
    // The loop walks a list of its own, because claiming inside it can come back to this method
    // through HandleSimulationReward.
    const std::vector<const HeroItemData*> pending = _heroSystem.PendingUnlockItems();
    for (const HeroItemData* hero : pending) {
        if (hero == nullptr)
            continue;
        _heroSystem.UnlockItem(hero->Guid());
        ClaimHeroUnlockReward(hero->Guid());
        ClaimHeroUnitCardUnlockRewards(hero->Guid());
    }
}

void SimulationRewardSystem::ClaimHeroUnlockReward(const std::string& guid) {
    const RewardData& reward = _heroConfig.UnlockReward();
    HeroItem* hero = _heroSystem.GetItemByGuid(guid);
    if (reward.InventoryItemData() == nullptr || hero == nullptr || !hero->IsRewardAvailable())
        return;
    ClaimReward(SimulationLedger::COLLECTIBLE_UNLOCK_REWARD, {ToReward(reward)});
    // Marked once the claim has returned, so everything the claim sets off, nested level-ups
    // included, runs before the flag is set.
    hero->SetIsRewardCollected(true);
}

void SimulationRewardSystem::ClaimHeroUnitCardUnlockRewards(const std::string& heroGuid) {
    const RewardData& reward = _unitCardConfig.UnlockReward();
    const HeroItem* hero = _heroSystem.GetItemByGuid(heroGuid);
    if (reward.InventoryItemData() == nullptr || hero == nullptr)
        return;
    for (const auto& card : hero->Data().UnlockedUnitCards()) {
        if (card == nullptr)
            continue;
        UnitCardItem* item = _unitCardSystem.GetItemByGuid(card->Guid());
        if (item == nullptr || !item->IsRewardAvailable())
            continue;
        ClaimReward(SimulationLedger::COLLECTIBLE_UNLOCK_REWARD, {ToReward(reward)});
        item->SetIsRewardCollected(true);
    }
}

void SimulationRewardSystem::TryUnlockFeatures() {
    // Collected first and unlocked afterwards: unlocking the patrol claims a reward, which can
    // level the player up and enter this method again, and that should not happen while the
    // feature map is being walked. A level index equal to the player's qualifies: at index 4, a
    // feature for 4 unlocks and one for 5 waits.
    std::vector<FeatureItem*> unlocked;
    for (const auto& [guid, item] : _featureUnlockSystem.FeatureItems()) {
        if (item->IsUnlocked() || !item->Data().IsLevelUnlock() ||
            item->Data().LevelIndex() > _playerLevelSystem.CurrentLevelIndex())
            continue;
        unlocked.push_back(item.get());
    }
    for (FeatureItem* item : unlocked) {
        _featureUnlockSystem.UnlockFeature(*item);
        _simulationSnapshot.UnlockedFeatures.push_back(item);
        HandlePatrolUnlock(*item);
    }
}

void SimulationRewardSystem::HandlePatrolUnlock(const FeatureItem& item) {
    // The patrol feature is recognised by the address of its data. Its claim has already granted
    // the rewards, so they go to HandleSimulationReward; ClaimReward would grant them a second
    // time.
    if (&item.Data() != _featureUnlockConfig.PatrolRewardsFeature().Get())
        return;
    HandleSimulationReward(SimulationLedger::PATROL_REWARD,
                           _patrolRewardsSystem.ClaimRewards(RewardDisplayMode::NONE));
}

SimulationPurchaseSystem::SimulationPurchaseSystem(SimulationRewardSystem& simulationRewardSystem,
                                                   PurchaseCountsTracker& purchaseCountsTracker)
    : _simulationRewardSystem(simulationRewardSystem), _purchaseCountsTracker(purchaseCountsTracker) {}

void SimulationPurchaseSystem::ApplyPurchases(const std::vector<Ref<PurchaseData>>& purchases) {
    for (const Ref<PurchaseData>& purchase : purchases) {
        if (purchase.Get() == nullptr || !purchase->IsInventoryItem())
            continue;
        // No price is taken. A purchase listed twice is counted and granted twice.
        _purchaseCountsTracker.RegisterPurchase(*purchase);
        _simulationRewardSystem.ClaimReward(SimulationLedger::PURCHASE, purchase->GetRewards());
    }
}

}  // namespace quorvane
