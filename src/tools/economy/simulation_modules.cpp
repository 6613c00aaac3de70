/*
 * Plays the simulated player's turn between and during stage attempts. Each module's Iterate reads
 * and drives the real meta systems, then writes what happened into the shared SimulationSnapshot;
 * the holders at the end of each group build the modules from the container. Rewards pass through
 * SimulationRewardSystem under a ledger source: ClaimReward for rewards a module has worked out
 * itself, HandleSimulationReward for those that follow a claim or a chest opening in a meta
 * system. Item spending is noted in the snapshot before the system that takes the items is called.
 * Modules affect one another only through the meta systems and the snapshot, so their order in the
 * list matters.
 */
#include "tools/economy/simulation_modules.h"

#include "core/remote_config/card_pack_variant.h"
#include "core/time/time_service.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/purchase_data.h"
#include "defs/player/player_upgrades_config.h"
#include "defs/stages/stage_data.h"
#include "engine/base/log.h"
#include "meta/cards/hero_modifier_resolver.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_stat_source.h"
#include "meta/cards/unit_card_system.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/stage_run_reward_provider.h"
#include "meta/equipment/equipment_item.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_merge_system.h"
#include "meta/equipment/equipment_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/patrol_reward_cohort_adjuster.h"
#include "meta/patrol/patrol_rewards_config.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/quests/daily_streak_quest_config.h"
#include "meta/quests/meta_quest_processors.h"
#include "meta/quests/meta_quest_system.h"
#include "meta/shop/chest_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/hero_meta_power_calculator.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/stat_sources.h"
#include "meta/stats/total_stat_modifiers.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "tools/economy/simulation_config.h"
#include "tools/economy/simulation_snapshot.h"
#include "tools/economy/simulation_systems.h"

#include <algorithm>

namespace quorvane {

// Not a pure query: for an unlocked feature it also completes the menu tutorial, at every call, so
// that the tutorial does not hold the simulated player back. A guid the unlock system does not
// know counts as locked.
bool SimulationModuleAvailableSystem::IsAvailable(const std::string& featureGuid) const {
    const FeatureItem* item = _featureUnlockSystem.GetFeatureItem(featureGuid);
    if (item == nullptr || !item->IsUnlocked())
        return false;
    _menuTutorialSystem.CompleteTutorial(featureGuid);
    return true;
}

// An unset feature reference counts as unavailable, so a module whose feature is not configured
// simply does nothing.
bool SimulationModuleAvailableSystem::IsAvailable(const Ref<FeatureItemData>& feature) const {
    return feature.Get() != nullptr && IsAvailable(feature->Guid());
}

// Swaps a chest for the card pack that is opened with the same key item, for cohort A only. If the
// control chest costs key K, the first pack whose primary purchase is priced in K is returned.
// Without a match, or without a primary purchase, the control chest itself comes back. The result
// is a reference, either to the argument or to config data, so it lasts only as long as they do.
const ChestData& SimulationChestVariantResolver::GetChest(const ChestData& controlChest) const {
    if (!_cardPackVariantProvider.IsCohortA() || controlChest.PrimaryOnePurchase() == nullptr)
        return controlChest;
    // Items are matched by address, so both purchases must point at the same item data object. The
    // price amounts are not compared.
    const InventoryItemData* key = controlChest.PrimaryOnePurchase()->PriceItemData();
    for (const Ref<ChestData>& pack : _unitCardCohortConfig.CardPacks())
        if (pack.Get() != nullptr && pack->PrimaryOnePurchase() != nullptr &&
            pack->PrimaryOnePurchase()->PriceItemData() == key)
            return *pack;
    return controlChest;
}

StageCompletionSimulationModule::StageCompletionSimulationModule(
    const SimulationConfig& simulationConfig, StageSystem& stageSystem, EnergySystem& energySystem,
    SimulationRewardSystem& simulationRewardSystem, const StageRunRewardProvider& stageRunRewardProvider)
    : _simulationConfig(simulationConfig),
      _stageSystem(stageSystem),
      _energySystem(energySystem),
      _simulationRewardSystem(simulationRewardSystem),
      _stageRunRewardProvider(stageRunRewardProvider) {}

// In seconds, for a full run of the selected stage: 20 seconds a wave and 15 waves give 300.
double StageCompletionSimulationModule::CalculateStageDuration() const {
    return static_cast<double>(_simulationConfig.WaveDuration()) *
           _stageSystem.GetSelectedStageData().GetWavesCount();
}

// The order matters. Energy is spent before SetupSnapshot reads it, and NotifyStageSystem comes
// last because it counts the attempt and may open the next stage; run earlier, it would make the
// snapshot describe the stage after the one played. With no result, nothing is spent and the
// snapshot is left as it was.
void StageCompletionSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    if (!CalculateResult())
        return;
    CalculateDuration(snapshot);
    _energySystem.SpendBySession();
    CollectReward();
    SetupSnapshot(snapshot);
    NotifyStageSystem();
}

// Looks up the pattern by stage and then the attempt by the number of tries at that stage; a
// missing pattern and a missing attempt are treated alike. On success it fills _completionPercent
// and _isVictory, which the later steps read. On false those fields still hold the previous
// attempt, so the caller must stop.
bool StageCompletionSimulationModule::CalculateResult() {
    const StageCompletionPattern* pattern = _simulationConfig.GetPattern(_stageSystem.LastAvailableIndex());
    const StageCompletionAttempt* attempt =
        pattern != nullptr ? pattern->GetAttempt(_stageSystem.AttemptIndex()) : nullptr;
    if (attempt == nullptr) {
        // Past the initial patterns with no loop pattern: nothing is played, and the main loop stops.
        log::Error("[Simulation] No stage completion pattern for stage {}",
                   _stageSystem.LastAvailableIndex() + 1);
        return false;
    }
    _completionPercent = attempt->CompletionPercent();
    _isVictory = attempt->IsVictory();
    return true;
}

void StageCompletionSimulationModule::CalculateDuration(SimulationSnapshot& snapshot) const {
    // _completionPercent acts as a fraction from here on. A 300 second stage lost at 0.5 with a
    // multiplier of 1.2 gives 180 seconds; won at 1 with 30 seconds of menu time it gives (300 +
    // 30) * 1.2 = 396. Menu time is added for wins only.
    const double played = (CalculateStageDuration() * _completionPercent +
                           (_isVictory ? _simulationConfig.MenuTimeAfterStage() : 0.0f)) *
                          _simulationConfig.RealTimeMultiplier();
    const TimeSpan time = TimeSpan::FromSeconds(played);
    // Both totals grow by the same amount, and neither is reset here.
    snapshot.Duration = snapshot.Duration + time;
    snapshot.SessionDuration = snapshot.SessionDuration + time;
}

void StageCompletionSimulationModule::CollectReward() {
    // A defeat pays too, from its own reward set.
    const Rewards rewards =
        _isVictory ? _stageRunRewardProvider.GetVictoryRewards() : _stageRunRewardProvider.GetDefeatRewards();
    _simulationRewardSystem.ClaimReward(SimulationLedger::STAGE_REWARD, rewards);
}

void StageCompletionSimulationModule::SetupSnapshot(SimulationSnapshot& snapshot) const {
    // These values are overwritten at each attempt, unlike the durations, which add up.
    snapshot.Attempt = _stageSystem.AttemptIndex();
    snapshot.StageIndex = _stageSystem.LastAvailableIndex();
    snapshot.IsVictory = _isVictory;
    snapshot.Energy = _energySystem.EnergyAmount();
}

// The stage system keeps the best rate and health, counts the attempt and opens the next stage on a win.
void StageCompletionSimulationModule::NotifyStageSystem() {
    // A win reports the fixed victory rate whatever its fraction was, while the fraction itself
    // goes along as the second value. A win at 0.8 sends VICTORY_COMPLETION_RATE and 0.8; a defeat
    // at 0.4 sends 0.4 twice.
    const float completionRate = _isVictory ? VICTORY_COMPLETION_RATE : _completionPercent;
    _stageSystem.StageStarted();
    _stageSystem.StageFinished(completionRate, _completionPercent);
}

// Goes through every unlocked normal stage each time, not just the newest, so a chest of an
// earlier stage that opens late is still collected.
void StageCompletionChestSimulationModule::Iterate(SimulationSnapshot&) {
    const int count = _stageChestSystem.GetUnlockedStageCount(StageModeType::NORMAL);
    for (int index = 0; index < count; ++index) {
        const StageChestItems& chests = _stageChestSystem.GetChestsByStageIndex(StageModeType::NORMAL, index);
        const bool anyUnlocked = std::any_of(chests.begin(), chests.end(), [](const auto& chest) {
            return chest->ChestState() == StageChestState::UNLOCKED;
        });
        // One unlocked chest is enough, as the claim covers the whole stage. Skipping the rest
        // keeps empty claims out of the ledger.
        if (!anyUnlocked)
            continue;
        const Rewards rewards =
            _stageChestSystem.ClaimAllRewards(StageModeType::NORMAL, index, RewardDisplayMode::NONE);
        _simulationRewardSystem.HandleSimulationReward(SimulationLedger::STAGE_COMPLETION_CHEST, rewards);
    }
}

namespace {

// Quests that nothing in the simulation advances count as done.
bool ShouldAutoComplete(const BaseMetaQuestProcessor& processor) {
    // Tests the processor's type, so classes derived from these three count as well.
    return dynamic_cast<const LoginDaysMetaQuestProcessor*>(&processor) != nullptr ||
           dynamic_cast<const WatchRVMetaQuestProcessor*>(&processor) != nullptr ||
           dynamic_cast<const EnemiesKilledMetaQuestProcessor*>(&processor) != nullptr;
}

}  // namespace

void MetaQuestSimulationModule::Iterate(SimulationSnapshot&) {
    // Claims quests one after another within a single iteration, since a claim may bring up a next
    // quest that is already finished. The loop ends when no quest is active, at the first
    // unfinished quest the simulation can advance, or when the claim leaves the same quest active.
    while (const BaseMetaQuestProcessor* processor = _metaQuestSystem.ActiveProcessor()) {
        if (!processor->IsCompleted() && !ShouldAutoComplete(*processor))
            break;
        const Rewards rewards = _metaQuestSystem.ClaimCurrentQuest(RewardDisplayMode::NONE);
        _simulationRewardSystem.HandleSimulationReward(SimulationLedger::META_QUEST, rewards);
        // Compares addresses only: the claim may have replaced the old processor, so it must not
        // be dereferenced after this point.
        if (_metaQuestSystem.ActiveProcessor() == processor)
            break;  // a quest that stays active after its claim would be claimed for ever
    }
}

namespace {

// Empty when the config has no chest module, which leaves the module with nothing to open. Null
// references are dropped here because Iterate dereferences each pointer.
std::vector<const ChestData*> ConfiguredChests(const SimulationConfig& config) {
    std::vector<const ChestData*> chests;
    if (const OpenChestModuleConfig* module = config.OpenChestModule())
        for (const Ref<ChestData>& chest : module->Chests())
            if (chest.Get() != nullptr)
                chests.push_back(chest.Get());
    return chests;
}

}  // namespace

// Takes its chests from the simulation config and pays the primary price; the other constructor
// does the real set-up.
OpenChestSimulationModule::OpenChestSimulationModule(
    const SimulationConfig& simulationConfig, ChestSystem& chestSystem, InventorySystem& inventorySystem,
    UnitCardSystem& unitCardSystem, const UnitCardConfig& unitCardConfig,
    const FeatureUnlockConfig& featureUnlockConfig,
    SimulationModuleAvailableSystem& simulationModuleAvailableSystem,
    SimulationRewardSystem& simulationRewardSystem,
    SimulationChestVariantResolver& simulationChestVariantResolver)
    : OpenChestSimulationModule(ConfiguredChests(simulationConfig), false,
                                Services{chestSystem, inventorySystem, unitCardSystem, unitCardConfig,
                                         featureUnlockConfig, simulationModuleAvailableSystem,
                                         simulationRewardSystem, simulationChestVariantResolver}) {}

// The chest pointers are not owned. The config data behind them must outlive the module.
OpenChestSimulationModule::OpenChestSimulationModule(std::vector<const ChestData*> chests,
                                                     bool useSecondaryPrice, Services services)
    : _chests(std::move(chests)), _useSecondaryPrice(useSecondaryPrice), _services(services) {}

void OpenChestSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    if (!_services.available.IsAvailable(_services.featureUnlockConfig.ShopFeature()))
        return;
    // Chests are served in list order, and each is opened until its price can no longer be met. Of
    // two chests with the same key, the earlier one therefore uses the keys first. The cohort
    // variant is resolved anew in each iteration.
    for (const ChestData* chest : _chests)
        ChestCheck(snapshot, _services.variants.GetChest(*chest));
}

// Opens one chest as often as the balance allows: with a price of 2 and 5 keys held it opens two
// and leaves 1 key.
void OpenChestSimulationModule::ChestCheck(SimulationSnapshot& snapshot, const ChestData& chestData) {
    const PurchaseData* purchase =
        _useSecondaryPrice ? chestData.SecondaryPurchase() : chestData.PrimaryOnePurchase();
    // The amount check keeps the loop below finite, since a price of zero would always be
    // affordable.
    if (purchase == nullptr || purchase->PriceItemData() == nullptr || purchase->PriceItemAmount() <= 0)
        return;
    const PriceData price(purchase->PriceItemData(), purchase->PriceItemAmount());
    while (_services.inventorySystem.HasEnoughItems(price)) {
        // Payment comes before the draw, so the `continue` branches below have already lowered the
        // balance and cannot loop for ever.
        SpendItem(snapshot, price);
        const ChestRewardItem drawn = _services.chestSystem.OpenChest(chestData);
        if (drawn.unitCard == nullptr)
            continue;
        // Called for every draw, first or repeated, so that the lookup on the next line finds the
        // card's item.
        _services.unitCardSystem.UnlockItem(drawn.unitCard->Guid());
        UnitCardItem* card = _services.unitCardSystem.GetItemByGuid(drawn.unitCard->Guid());
        if (card == nullptr)
            continue;
        // The drawn amount is credited as the card's material. A card without one records nothing
        // here but can still give its unlock reward.
        if (const InventoryItemData* material = _services.unitCardSystem.GetMaterial(*card))
            _services.rewards.HandleSimulationReward(SimulationLedger::OPEN_CHEST,
                                                     {std::make_shared<Reward>(material, drawn.amount)});
        ClaimUnitCardUnlockReward(*card);
    }
}

// Two separate records: the snapshot entry feeds the report, and RemoveAmount lowers the real
// balance. Without the second, the loop in ChestCheck would not end.
void OpenChestSimulationModule::SpendItem(SimulationSnapshot& snapshot, const PriceData& price) {
    SimulationSnapshotExtensions::RemoveInventoryItem(snapshot, SimulationLedger::OPEN_CHEST, price);
    _services.inventorySystem.RemoveAmount(price);
}

void OpenChestSimulationModule::ClaimUnitCardUnlockReward(UnitCardItem& card) {
    const RewardData& unlockReward = _services.unitCardConfig.UnlockReward();
    // Nothing to do when no unlock reward is configured or the card has none to collect, as is
    // expected for a repeated draw.
    if (unlockReward.InventoryItemData() == nullptr || !card.IsRewardAvailable())
        return;
    _services.rewards.ClaimReward(SimulationLedger::COLLECTIBLE_UNLOCK_REWARD, {ToReward(unlockReward)});
    // Marks the reward as taken after it is paid, so that drawing the same card again does not pay
    // twice.
    card.SetIsRewardCollected(true);
}

std::unique_ptr<ISimulationModule> StageCompletionChestSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<StageCompletionChestSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> MetaQuestSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<MetaQuestSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> OpenChestSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<OpenChestSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> PlayerUpgradeSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<PlayerUpgradeSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> PlayerStatsSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<PlayerStatsSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> SimulationUnitStatsModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<SimulationUnitStatsModule>(container);
}

std::unique_ptr<ISimulationModule> SimulationHeroStatsModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<SimulationHeroStatsModule>(container);
}

std::unique_ptr<ISimulationModule> EquipmentCheckSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<EquipmentCheckSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> EquipmentUpgradeSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<EquipmentUpgradeSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> DailyStreakQuestSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<DailyStreakQuestSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> StageCompletionSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<StageCompletionSimulationModule>(container);
}

// This holder has a chest list of its own, so it cannot use MakeSimulationModule and resolves the
// services by hand. They must be listed in the field order of Services; a new field needs a
// matching entry here and in the OpenChestSimulationModule constructor that reads the config.
std::unique_ptr<ISimulationModule> OpenEpicChestSimulationModuleHolder::GetModule(
    di::Container& container) const {
    std::vector<const ChestData*> chests;
    for (const Ref<ChestData>& chest : _chests)
        if (chest.Get() != nullptr)
            chests.push_back(chest.Get());
    return std::make_unique<OpenEpicChestSimulationModule>(
        std::move(chests),
        OpenChestSimulationModule::Services{
            container.Resolve<ChestSystem>(), container.Resolve<InventorySystem>(),
            container.Resolve<UnitCardSystem>(), container.Resolve<UnitCardConfig>(),
            container.Resolve<FeatureUnlockConfig>(), container.Resolve<SimulationModuleAvailableSystem>(),
            container.Resolve<SimulationRewardSystem>(),
            container.Resolve<SimulationChestVariantResolver>()});
}

// Buys first and records afterwards, so the snapshot shows the state after this iteration's
// purchases. While the feature is locked, both upgrade fields keep their earlier values.
void PlayerUpgradeSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    if (!_simulationModuleAvailableSystem.IsAvailable(_featureUnlockConfig.PlayerUpgradesFeature()))
        return;
    UpdatePlayerUpgrades(snapshot);
    UpdatePlayerUpgradeInfo(snapshot);
}

// Buys upgrades until the system refuses. The price has to be read before Upgrade(), which moves
// on to the next entry. Nothing is taken from the inventory here; payment is left to Upgrade().
void PlayerUpgradeSimulationModule::UpdatePlayerUpgrades(SimulationSnapshot& snapshot) {
    while (_playerUpgradesSystem.CanUpgrade()) {
        SimulationSnapshotExtensions::RemoveInventoryItem(
            snapshot, SimulationLedger::PLAYER_UPGRADE, _playerUpgradesSystem.AvailableUpgradeData().Price());
        const int before = _playerUpgradesSystem.AvailableUpgradeIndex();
        _playerUpgradesSystem.Upgrade();
        // Stops if the purchase did not move the index, since CanUpgrade() might otherwise stay
        // true and the loop never end.
        if (_playerUpgradesSystem.AvailableUpgradeIndex() == before)
            break;
    }
}

void PlayerUpgradeSimulationModule::UpdatePlayerUpgradeInfo(SimulationSnapshot& snapshot) const {
    snapshot.PlayerUnlockedUpgradeIndex = _playerUpgradesSystem.UnlockedUpgradeIndex();
    // Holds a count rather than an index: three bought modifiers give 3, and none gives 0.
    snapshot.PlayerPurchasedUpgradeIndex = static_cast<int>(_playerUpgradesSystem.UnlockedModifiers().size());
}

void PlayerStatsSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    // Health is the only player stat recorded, and each iteration replaces the value.
    snapshot.PlayerStats[PlayerStatType::HEALTH_POINT] =
        _playerStaticStatsRepository.Get(PlayerStatType::HEALTH_POINT);
}

SimulationHeroStatsModule::SimulationHeroStatsModule(
    HeroSystem& heroSystem, const UnitCardStatSource& unitCardStats, const PlayerStatConfig& playerStatConfig,
    PlayerPowerSystem& playerPowerSystem, const IStatUpgradeTrack& playerUpgrades,
    TalentCollectionSystem& talentCollectionSystem, const HeroModifierResolver& heroModifierResolver)
    : _heroSystem(heroSystem),
      _unitCardStats(unitCardStats),
      _playerStatConfig(playerStatConfig),
      _playerPowerSystem(playerPowerSystem),
      _playerUpgrades(playerUpgrades),
      _talentCollectionSystem(talentCollectionSystem),
      _heroModifierResolver(heroModifierResolver) {}

// Rates one hero from its unit stat multipliers and unlocked modifiers, both at its present level,
// and from the stats of its attached cards. Null card entries are skipped. Hero items are only
// read, so heroes can be compared without being made active.
int SimulationHeroPower(const HeroItem& hero, const UnitCardStatSource& cards,
                        const PlayerStatConfig& playerStatConfig, const HeroModifierResolver& resolver) {
    HeroStats stats;
    stats.unitStatMultipliers = hero.Data().GetUnitStatMultipliers(hero.Level());
    stats.modifiers = resolver.GetUnlockedModifiers(hero.Data(), hero.Level());
    for (const UnitCardItemData* card : hero.Data().AttachedUnitCards())
        if (card != nullptr)
            stats.cards.push_back(cards.GetCardStats(*card));
    return HeroMetaPowerCalculator::Calculate(stats, playerStatConfig);
}

// Picks the strongest hero, removes it from a working copy and repeats. Powers 50, 80 and 70 with
// a count of 2 give 80, then 70. Fewer unlocked heroes than `count` returns them all, strongest
// first, and none returns an empty list. The copy matters, as erasing must not touch the hero
// system's own list.
std::vector<HeroItem*> SimulationHeroStatsModule::GetStrongestHeroes(int count) const {
    std::vector<HeroItem*> working = _heroSystem.UnlockedItems();
    std::vector<HeroItem*> strongest;
    const int picks = std::min(count, static_cast<int>(working.size()));
    for (int pick = 0; pick < picks; ++pick) {
        std::size_t best = 0;
        int bestPower = 0;
        for (std::size_t index = 0; index < working.size(); ++index) {
            const int power = SimulationHeroPower(*working[index], _unitCardStats, _playerStatConfig,
                                                  _heroModifierResolver);
            // The first hero always sets the mark, so one with a power of zero or less can still
            // be picked. The strict comparison keeps the earlier hero on a tie.
            if (index == 0 || power > bestPower) {
                best = index;
                bestPower = power;
            }
        }
        strongest.push_back(working[best]);
        working.erase(working.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return strongest;
}

namespace {

// Adds to the source's total or starts one. Zero values are dropped, so a source that contributes
// nothing gets no entry at all.
void AddContribution(OrderedMap<std::string, float>& map, const char* source, float value) {
    if (value == 0)
        return;
    auto found = map.find(source);
    if (found == map.end())
        map.emplace(source, value);
    else
        found.value() += value;
}

// Sorts unit multipliers into the health and damage maps and ignores other modifiers and other
// stats. Values of one source are summed, not multiplied: 0.1 and 0.2 for health give 0.3.
void AddModifiers(OrderedMap<std::string, float>& hp, OrderedMap<std::string, float>& dmg, const char* source,
                  const std::vector<const BaseModifier*>& modifiers) {
    for (const BaseModifier* modifier : modifiers) {
        const auto* multiply = dynamic_cast<const UnitMultiplyStatModifier*>(modifier);
        // Covers null entries too, since dynamic_cast of a null pointer gives null.
        if (multiply == nullptr)
            continue;
        if (multiply->GetUnitStatType() == UnitStatType::HP)
            AddContribution(hp, source, multiply->GetValue());
        else if (multiply->GetUnitStatType() == UnitStatType::DAMAGE)
            AddContribution(dmg, source, multiply->GetValue());
    }
}

}  // namespace

void SimulationHeroStatsModule::Iterate(SimulationSnapshot& snapshot) {
    const std::vector<HeroItem*> strongest = GetStrongestHeroes(TOP_HERO_COUNT);
    // Must come before Recalculate() so that the recorded power is that of the newly chosen
    // heroes.
    _heroSystem.OverrideActiveHeroes(strongest);
    CollectMultipliersBySource(strongest, snapshot);
    _playerPowerSystem.Recalculate();
    snapshot.TotalPower = _playerPowerSystem.CurrentPower();
}

// Shows where the heroes' health and damage bonuses come from, summed over the given heroes. Two
// heroes with health multipliers of 1.5 and 1.2 are stored as 2.7 under HERO, so the figure is a
// total and not a factor to apply.
void SimulationHeroStatsModule::CollectMultipliersBySource(const std::vector<HeroItem*>& strongest,
                                                           SimulationSnapshot& snapshot) const {
    OrderedMap<std::string, float> hp;
    OrderedMap<std::string, float> dmg;
    for (const HeroItem* hero : strongest) {
        const auto multipliers = hero->Data().GetUnitStatMultipliers(hero->Level());
        if (auto found = multipliers.find(UnitStatType::HP); found != multipliers.end())
            AddContribution(hp, HeroMultiplierSources::HERO, found->second);
        if (auto found = multipliers.find(UnitStatType::DAMAGE); found != multipliers.end())
            AddContribution(dmg, HeroMultiplierSources::HERO, found->second);
    }
    for (const HeroItem* hero : strongest)
        AddModifiers(hp, dmg, HeroMultiplierSources::HERO_MODIFIERS,
                     _heroModifierResolver.GetUnlockedModifiers(hero->Data(), hero->Level()));
    // Player upgrades and talents are added once, outside the loops over heroes, because they do
    // not belong to a single hero.
    AddModifiers(hp, dmg, HeroMultiplierSources::PLAYER_UPGRADE, _playerUpgrades.GetBoughtModifiers());
    AddModifiers(hp, dmg, HeroMultiplierSources::TALENT_COLLECTION,
                 _talentCollectionSystem.GetUnlockedModifiers());
    // Replaces the maps of the previous iteration, so the sums do not build up over the run.
    snapshot.HeroHpMultipliersBySource = std::move(hp);
    snapshot.HeroDmgMultipliersBySource = std::move(dmg);
}

void EquipmentCheckSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    if (!_simulationModuleAvailableSystem.IsAvailable(_featureUnlockConfig.InventoryFeature()))
        return;
    // Merging comes first so that its results can be equipped at once, and the snapshot is taken
    // last to show the final set.
    CheckInventoryForMerge();
    CheckInventoryForEquip();
    GetEquipmentItemSnapshots(snapshot);
}

// Merges three items of the first group at a time and asks for the groups again after each merge,
// because the merge changes them. It stops when no group is left, when the first group has fewer
// than three items, or when the item count did not fall. If three items become one, nine items
// shrink to seven after the first merge.
void EquipmentCheckSimulationModule::CheckInventoryForMerge() {
    while (!_equipmentMergeSystem.MergeableItemsPerRarityGuid().empty()) {
        const auto& group = _equipmentMergeSystem.MergeableItemsPerRarityGuid().begin()->second;
        if (group.size() < 3)
            break;
        const std::size_t before = _equipmentSystem.Items().size();
        _equipmentMergeSystem.Merge({group[0], group[1], group[2]});
        // Guards against a merge that changes nothing, which would offer the same group again
        // without end.
        if (_equipmentSystem.Items().size() >= before)
            break;
    }
}

void EquipmentCheckSimulationModule::CheckInventoryForEquip() {
    // A copy, so that equipping cannot disturb the list being walked.
    const std::vector<EquipmentItemPtr> items = _equipmentSystem.Items();
    for (const EquipmentItemPtr& item : items) {
        const auto& equipped = _equipmentSystem.EquippedItems();
        auto found = equipped.find(item->Data().GetEquipmentType());
        // Fills an empty slot or replaces an item of lower rarity. Equal rarity keeps the one
        // already worn, and levels are not compared. The equipped map is read again for each item,
        // so with rarities 1, 3 and 2 for one slot the item of rarity 3 stays on.
        if (found == equipped.end() || found->second == nullptr || found->second->Rarity() < item->Rarity())
            _equipmentSystem.EquipItem(item);
    }
}

void EquipmentCheckSimulationModule::GetEquipmentItemSnapshots(SimulationSnapshot& snapshot) const {
    snapshot.EquippedItems.clear();
    // The level is stored next to the item because the item can level up later, while the snapshot
    // should keep the level of this moment.
    for (const auto& [type, item] : _equipmentSystem.EquippedItems())
        if (item != nullptr)
            snapshot.EquippedItems.push_back(EquipmentItemSnapshot{item, item->Level()});
}

// Reads the unlock state directly instead of calling IsAvailable, so this module does not complete
// the tutorial. Each worn item gains at most one level per iteration.
void EquipmentUpgradeSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    const FeatureItemData* inventory = _featureUnlockConfig.InventoryFeature().Get();
    const FeatureItem* feature =
        inventory != nullptr ? _featureUnlockSystem.GetFeatureItem(inventory->Guid()) : nullptr;
    if (feature == nullptr || !feature->IsUnlocked())
        return;
    // Gathered into a separate list first, so that no level-up happens while the system's own map
    // is being walked.
    std::vector<EquipmentItemPtr> equipped;
    for (const auto& [type, item] : _equipmentSystem.EquippedItems())
        if (item != nullptr)
            equipped.push_back(item);
    for (const EquipmentItemPtr& item : equipped) {
        // Asked right before each purchase, so what the earlier items have just used up is already
        // counted.
        if (!_equipmentSystem.CanUpgrade(*item))
            continue;
        // The price has to be read before LevelUp, after which it would belong to the following
        // level.
        SimulationSnapshotExtensions::RemoveInventoryItems(snapshot, SimulationLedger::EQUIPMENT_LEVEL_UP,
                                                           _equipmentSystem.GetLevelUpPrice(*item));
        _equipmentSystem.LevelUp(*item);
    }
}

// Cycles beyond the configured weeks repeat the last one: with 3 weeks, cycles 0, 1, 2, 3 use
// weeks 0, 1, 2, 2. With no weeks the result is 0, which is not a valid index, so Iterate returns
// before that case.
int DailyStreakQuestSimulationModule::CurrentWeekIndex() const {
    const int weeks = static_cast<int>(_config.Weeks().size());
    return std::min(_cycleIndex, std::max(0, weeks - 1));
}

// Turns the simulated day into a day of the running event and claims all that is due up to it. The
// duration check is needed because the cycle loop below would never end with a length of zero.
void DailyStreakQuestSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    if (!_simulationModuleAvailableSystem.IsAvailable(_featureUnlockConfig.DailyStreakQuestFeature()) ||
        _config.DurationDays() <= 0 || _config.Weeks().empty())
        return;
    // The event starts on the first day the feature is found available, not on day 0 of the run.
    if (!_isStarted) {
        _isStarted = true;
        _eventStartDay = snapshot.Day;
    }
    // Steps over every cycle that has ended. With a duration of 7, a start on day 3 and today
    // being day 18, the start moves to 10 and then 17, two cycles are counted and the event day is
    // 1. Days left unclaimed in a finished cycle are lost.
    while (snapshot.Day - _eventStartDay >= _config.DurationDays()) {
        _eventStartDay += _config.DurationDays();
        _cycleIndex += 1;
        ResetCycle();
    }
    const int eventDay = snapshot.Day - _eventStartDay;
    // Later iterations on the same day have nothing new to claim.
    if (_lastClaimedEventDayIndex >= eventDay)
        return;
    // Catches up on days the simulation jumped over, in order, and checks the milestones after
    // each day's points.
    for (int day = _lastClaimedEventDayIndex + 1; day <= eventDay; ++day) {
        ClaimQuestsForDay(day);
        TryClaimMilestones();
    }
    _lastClaimedEventDayIndex = eventDay;
}

// Clears the progress of one cycle. The last claimed day becomes -1 so that day 0 is due again;
// _cycleIndex is kept, because it selects the week.
void DailyStreakQuestSimulationModule::ResetCycle() {
    _claimedQuestGuids.clear();
    _claimedMilestoneIndices.clear();
    _lastClaimedEventDayIndex = -1;
    _totalPoints = 0;
}

void DailyStreakQuestSimulationModule::ClaimQuestsForDay(int day) {
    const auto& days = _config.Weeks()[static_cast<std::size_t>(CurrentWeekIndex())].Days();
    // A week may list fewer days than the event lasts, and the extra days simply have no quests.
    if (day < 0 || day >= static_cast<int>(days.size()))
        return;
    for (const auto& quest : days[static_cast<std::size_t>(day)].Quests()) {
        // A quest listed on several days pays once per cycle, since its guid is remembered until
        // ResetCycle.
        if (quest == nullptr || _claimedQuestGuids.count(quest->Guid()) > 0)
            continue;
        _simulationRewardSystem.ClaimReward(SimulationLedger::DAILY_STREAK_QUEST,
                                            ToRewards(quest->Rewards()));
        _claimedQuestGuids.insert(quest->Guid());
        // Each quest is worth the same number of points. With 10 per quest, three new quests add
        // 30 for TryClaimMilestones to use.
        _totalPoints += _config.PointsPerQuest();
    }
}

// Pays every milestone reached and not yet paid in this cycle. With 50 points, milestones at 20
// and 40 are both paid and one at 60 waits. The loop does not stop at the first one out of reach,
// so the list need not be sorted.
void DailyStreakQuestSimulationModule::TryClaimMilestones() {
    const auto& milestones = _config.MilestoneRewards();
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        const int at = static_cast<int>(index);
        if (_claimedMilestoneIndices.count(at) > 0 || milestones[index].RequiredPoints() > _totalPoints)
            continue;
        _simulationRewardSystem.ClaimReward(SimulationLedger::DAILY_STREAK_QUEST,
                                            ToRewards(milestones[index].Rewards()));
        _claimedMilestoneIndices.insert(at);
    }
}

void DailyRewardsSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    // One claim per simulated day. While the feature is locked the day is not noted, so the claim
    // can happen in the first iteration after the unlock, even on the same day.
    if (!_simulationModuleAvailableSystem.IsAvailable(_featureUnlockConfig.DailyRewardsFeature()) ||
        snapshot.Day == _previousDay)
        return;
    const Rewards claimed = _dailyRewardsSystem.ClaimReward(RewardDisplayMode::NONE);
    _simulationRewardSystem.HandleSimulationReward(SimulationLedger::DAILY_REWARD, claimed);
    _previousDay = snapshot.Day;
}

// Claims in every iteration without a check of the day; how much has built up is left to the
// patrol system.
void PatrolRewardsSimulationModule::Iterate(SimulationSnapshot&) {
    if (!_simulationModuleAvailableSystem.IsAvailable(_featureUnlockConfig.PatrolRewardsFeature()))
        return;
    const Rewards granted = _patrolRewardsSystem.ClaimRewards(RewardDisplayMode::NONE);
    _simulationRewardSystem.HandleSimulationReward(SimulationLedger::PATROL_REWARD, granted);
}

// Makes one cooldown slot for each allowed use. A negative limit counts as zero and leaves no
// slots, so only the unlimited item would allow a quick patrol. The limit is read once, here.
QuickPatrolSimulationModule::QuickPatrolSimulationModule(
    bool useMaximumQuickPatrols, const PatrolRewardsConfig& patrolRewardsConfig, StageSystem& stageSystem,
    EnergySystem& energySystem, InventorySystem& inventorySystem,
    const FeatureUnlockConfig& featureUnlockConfig,
    SimulationModuleAvailableSystem& simulationModuleAvailableSystem,
    SimulationRewardSystem& simulationRewardSystem,
    const PatrolRewardCohortAdjuster& patrolRewardCohortAdjuster)
    : _useMaximumQuickPatrols(useMaximumQuickPatrols),
      _patrolRewardsConfig(patrolRewardsConfig),
      _stageSystem(stageSystem),
      _energySystem(energySystem),
      _inventorySystem(inventorySystem),
      _featureUnlockConfig(featureUnlockConfig),
      _simulationModuleAvailableSystem(simulationModuleAvailableSystem),
      _simulationRewardSystem(simulationRewardSystem),
      _patrolRewardCohortAdjuster(patrolRewardCohortAdjuster),
      _slotCooldownEndTimes(static_cast<std::size_t>(std::max(0, patrolRewardsConfig.QuickPatrolUsesLimit())),
                            DateTime::Never()) {}

void QuickPatrolSimulationModule::Iterate(SimulationSnapshot& snapshot) {
    if (!_simulationModuleAvailableSystem.IsAvailable(_featureUnlockConfig.PatrolRewardsFeature()))
        return;
    bool patrolled = false;
    // Energy is tested first because TryOccupySlot starts a cooldown when it succeeds; the other
    // way round, a slot would be used up without a patrol. With 50 energy, a cost of 15 and two
    // free slots, the maximum setting patrols twice and leaves 20.
    while (HasEnoughEnergy() && TryOccupySlot()) {
        SpendEnergy();
        ClaimRewards();
        patrolled = true;
        // Without the maximum setting there is at most one quick patrol per iteration.
        if (!_useMaximumQuickPatrols)
            break;
    }
    // The snapshot's energy is rewritten only after a patrol, so otherwise the value noted at the
    // stage attempt stays.
    if (patrolled)
        snapshot.Energy = _energySystem.EnergyAmount();
}

bool QuickPatrolSimulationModule::HasEnoughEnergy() const {
    return _energySystem.EnergyAmount() >= _patrolRewardsConfig.QuickPatrolEnergyCost();
}

// True while at least one of the configured unlimited items is held. With no such item configured,
// the slots always apply.
bool QuickPatrolSimulationModule::IsUnlimited() const {
    const InventoryItemData* unlimited = _patrolRewardsConfig.UnlimitedQuickPatrolItemData();
    if (unlimited == nullptr)
        return false;
    const InventoryItem* held = _inventorySystem.GetItem(unlimited->Guid());
    return held != nullptr && held->Amount() > 0;
}

// Takes the first slot whose cooldown is over and starts it again from now; false means all are
// still cooling down. With the unlimited item the slots stay untouched, and energy alone limits
// the patrols.
bool QuickPatrolSimulationModule::TryOccupySlot() {
    if (IsUnlimited())
        return true;
    // Cooldowns run on the time service's clock, so a slot frees up only as that clock moves
    // forward.
    const DateTime now = TimeService::UtcNow();
    for (DateTime& end : _slotCooldownEndTimes)
        if (end <= now) {
            end = now + _patrolRewardsConfig.QuickPatrolCooldown().ToTimeSpan();
            return true;
        }
    return false;
}

void QuickPatrolSimulationModule::SpendEnergy() {
    _energySystem.SpendAmount(_patrolRewardsConfig.QuickPatrolEnergyCost(), TRANSACTION_NAME, PLACEMENT);
}

// Pays the patrol hours of the furthest stage opened, not of the one selected. A stage with no
// bundle pays nothing.
void QuickPatrolSimulationModule::ClaimRewards() {
    const PatrolRewardBundle* bundle =
        _patrolRewardsConfig.GetRewardsPerStage(_stageSystem.LastAvailableIndex());
    if (bundle == nullptr)
        return;
    const Rewards rewards = bundle->GetRewards(static_cast<float>(_patrolRewardsConfig.QuickPatrolHours()));
    // Limits come before the cohort adjustment, so the adjuster works on amounts already capped.
    // If a cap of 100 were followed by a doubling, the result would be 200; in the other order it
    // would be 100.
    _patrolRewardsConfig.ApplyRewardLimits(rewards);
    _patrolRewardCohortAdjuster.Apply(rewards);
    _simulationRewardSystem.ClaimReward(SimulationLedger::QUICK_PATROL_REWARD, rewards);
}

std::unique_ptr<ISimulationModule> DailyRewardsSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<DailyRewardsSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> PatrolRewardsSimulationModuleHolder::GetModule(
    di::Container& container) const {
    return MakeSimulationModule<PatrolRewardsSimulationModule>(container);
}

std::unique_ptr<ISimulationModule> QuickPatrolSimulationModuleHolder::GetModule(
    di::Container& container) const {
    // Passes the holder's setting as a plain bool value; the other constructor arguments come from
    // the container.
    return container.Make<QuickPatrolSimulationModule>(bool{_useMaximumQuickPatrols});
}

}  // namespace quorvane
