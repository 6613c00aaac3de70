#include "tools/debug/scripted_unlock_actions.h"

#include "core/saves/save_load_data_service.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/items/chest_data.h"
#include "defs/items/price_data.h"
#include "defs/items/purchase_data.h"
#include "defs/stages/stage_data.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/daily_rewards/daily_rewards_system.h"
#include "meta/economy/chest_opening.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/economy/stage_run_reward_provider.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/equipment/equipment_system.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/patrol/patrol_rewards_system.h"
#include "meta/player/player_level_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/shop/chest_system.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_system.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/tutorials/menu_tutorial_system.h"

#include <algorithm>
#include <set>
#include <vector>

namespace quorvane {
namespace {

// The steps the four actions share, each a player's action without a display.

EconomyEvent DebugStageCompleteEvent() {
    return {kDebugStageCompleteTransaction, kDebugPlacement, {}};
}

void DisableTutorials(DebuggerSystem& debugger, MenuTutorialSystem& tutorials) {
    debugger.SetFeatureUnlocked(true);
    debugger.SetTutorialIgnore(true);
    tutorials.LoadData({});
}

// Raises the player to `target` with no experience when at `threshold` or below; a higher level stays.
void ReachTargetPlayerLevel(PlayerLevelSystem& level, int threshold, int target) {
    if (level.CurrentLevelIndex() <= threshold)
        level.LoadData(target, 0);
}

void UnlockAllFeatures(FeatureUnlockSystem& features) {
    std::vector<FeatureItem*> locked;
    for (const auto& [guid, item] : features.FeatureItems())
        if (!item->IsUnlocked())
            locked.push_back(item.get());
    for (FeatureItem* item : locked)
        features.UnlockFeature(*item);
}

// Wins the last available normal stage, as often as each win opens the next, until the last available
// index passes `target` (or reaches it, when `inclusive` is false).
void CompleteStagesUntil(StageSystem& stages, RewardSystem& rewards, int target, bool inclusive) {
    stages.SetMode(StageModeType::NORMAL);
    const auto last = [&] { return stages.GetModeData(StageModeType::NORMAL).LastAvailableIndex; };
    while (inclusive ? last() <= target : last() < target) {
        const int before = last();
        stages.SetSelectedStageIndex(before);
        rewards.ClaimReward(stages.GetSelectedStageData().VictoryRewards(), RewardDisplayMode::NONE,
                            DebugStageCompleteEvent());
        stages.StageFinished(1, 1);
        if (last() == before)
            break;
    }
}

void ClaimChestsForMode(StageChestSystem& chests, StageSystem& stages, StageModeType mode) {
    const int last = stages.GetModeData(mode).LastAvailableIndex;
    for (int stage = 0; stage <= last; ++stage) {
        const StageChestItems& items = chests.GetChestsByStageIndex(mode, stage);
        const bool unlocked = std::any_of(items.begin(), items.end(), [](const auto& chest) {
            return chest->ChestState() == StageChestState::UNLOCKED;
        });
        if (unlocked)
            chests.ClaimAllRewards(mode, stage, RewardDisplayMode::NONE);
    }
}

void ClaimPatrolRewards(PatrolRewardsSystem& patrol) {
    patrol.ClaimRewards(RewardDisplayMode::NONE);
}

void ClaimDailyRewards(DailyRewardsSystem& daily) {
    if (daily.IsReadyReward())
        daily.ClaimReward(RewardDisplayMode::NONE);
}

void ClaimDailyStreakRewards(DailyStreakQuestSystem& streak) {
    if (!streak.IsEventActive())
        return;
    for (int day = 0; day < streak.GetUnlockedDayCount(); ++day) {
        const MetaQuestModules quests = streak.GetQuestsForDay(day);
        for (const auto& quest : quests)
            if (quest != nullptr && streak.IsQuestReadyToClaim(*quest))
                streak.ClaimQuest(*quest);
    }
    const int milestones = static_cast<int>(streak.MilestoneRewards().size());
    for (int index = 0; index < milestones; ++index)
        if (streak.IsMilestoneClaimable(index))
            streak.ClaimMilestone(index);
}

// Opens the chest with its one-purchase price until the price can no longer be paid.
void OpenChestUntilKeysRunOut(const ChestData& chest, ChestSystem& chests, InventorySystem& inventory,
                              UnitCardSystem& cards, RewardSystem& rewards) {
    const PurchaseData* purchase = chest.PrimaryOnePurchase();
    if (purchase == nullptr || purchase->PriceItemData() == nullptr || purchase->PriceItemAmount() <= 0)
        return;
    const PriceData price(purchase->PriceItemData(), purchase->PriceItemAmount());
    while (inventory.HasEnoughItems(price)) {
        inventory.RemoveAmount(price);
        const ChestRewardItem drawn = chests.OpenChest(chest);
        if (drawn.unitCard == nullptr)
            continue;
        cards.UnlockItem(drawn.unitCard->Guid());
        const UnitCardItem* card = cards.GetItemByGuid(drawn.unitCard->Guid());
        const InventoryItemData* material = card != nullptr ? cards.GetMaterial(*card) : nullptr;
        if (material != nullptr && drawn.amount > 0)
            rewards.ClaimReward({std::make_shared<Reward>(material, drawn.amount)}, RewardDisplayMode::NONE);
    }
}

void OpenAllChests(const std::vector<const ChestData*>& list, ChestSystem& chests, InventorySystem& inventory,
                   UnitCardSystem& cards, RewardSystem& rewards) {
    for (const ChestData* chest : list)
        if (chest != nullptr)
            OpenChestUntilKeysRunOut(*chest, chests, inventory, cards, rewards);
}

std::vector<const ChestData*> DebugChests(const DebuggerConfig& config) {
    std::vector<const ChestData*> chests;
    for (const Ref<ChestData>& chest : config.Chests())
        chests.push_back(chest.Get());
    return chests;
}

void DrawAllTalents(TalentCollectionSystem& talents, InventorySystem& inventory) {
    while (talents.HasAvailableTalent() && inventory.HasEnoughItems(talents.GetCurrentPrices())) {
        const int before = talents.TotalDrawCount();
        talents.Draw();
        if (talents.TotalDrawCount() == before)
            break;  // a draw that took nothing would repeat for ever
    }
}

// Levels heroes, in the order they were unlocked, then unit cards, pass after pass while any rises.
void UpgradeCollectibles(HeroSystem& heroes, UnitCardSystem& cards) {
    bool levelled = true;
    while (levelled) {
        levelled = false;
        const std::vector<HeroItem*> unlockedHeroes = heroes.UnlockedItems();
        for (HeroItem* hero : unlockedHeroes)
            if (heroes.CanUpgrade(*hero) && heroes.LevelUp(*hero))
                levelled = true;
        const std::vector<UnitCardItem*> unlockedCards = cards.UnlockedItems();
        for (UnitCardItem* card : unlockedCards)
            if (cards.CanUpgrade(*card) && cards.LevelUp(*card))
                levelled = true;
    }
}

void UpgradePlayerUpgrades(PlayerUpgradesSystem& upgrades) {
    while (upgrades.CanUpgrade()) {
        const int before = upgrades.AvailableUpgradeIndex();
        upgrades.Upgrade();
        if (upgrades.AvailableUpgradeIndex() == before && upgrades.CanUpgrade())
            break;
    }
}

void UpgradeEquipment(EquipmentSystem& equipment) {
    const std::vector<EquipmentItemPtr> items = equipment.Items();
    for (const EquipmentItemPtr& item : items)
        if (item != nullptr)
            equipment.MaxLevelUp(*item);
}

template <class System>
bool IsReadyToUnlock(const System& system, const typename System::Item& item, int lastStage) {
    const auto& pending = system.PendingUnlockItems();
    if (std::find(pending.begin(), pending.end(), &item.Data()) != pending.end())
        return true;
    return item.Data().UnlockType() == CollectibleUnlockType::STAGE_INDEX &&
           item.Data().StageRequirement() <= lastStage;
}

void UnlockEarnedCollectibles(HeroSystem& heroes, UnitCardSystem& cards, const StageSystem& stages) {
    const int last = stages.GetModeData(StageModeType::NORMAL).LastAvailableIndex;
    std::vector<HeroItem*> lockedHeroes;
    for (const auto& [guid, hero] : heroes.Items())
        if (!hero->IsUnlocked())
            lockedHeroes.push_back(hero.get());
    for (HeroItem* hero : lockedHeroes)
        if (IsReadyToUnlock(heroes, *hero, last))
            heroes.UnlockItem(hero->Data().Guid());
    std::vector<UnitCardItem*> lockedCards;
    for (const auto& [guid, card] : cards.Items())
        if (!card->IsUnlocked())
            lockedCards.push_back(card.get());
    for (UnitCardItem* card : lockedCards)
        if (IsReadyToUnlock(cards, *card, last))
            cards.UnlockItem(card->Data().Guid());
}

}  // namespace

// The arena.

ArenaUnlockDebugAction::ArenaUnlockDebugAction(
    DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
    MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
    const FeatureUnlockConfig& featureUnlockConfig, StageSystem& stageSystem,
    StageChestSystem& stageChestSystem, ChestSystem& chestSystem, InventorySystem& inventorySystem,
    RewardSystem& rewardSystem, PatrolRewardsSystem& patrolRewardsSystem,
    DailyRewardsSystem& dailyRewardsSystem, DailyStreakQuestSystem& dailyStreakQuestSystem,
    TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem, UnitCardSystem& unitCardSystem,
    PlayerLevelSystem& playerLevelSystem, PlayerUpgradesSystem& playerUpgradesSystem,
    EquipmentSystem& equipmentSystem, ArenaTicketSystem& arenaTicketSystem,
    ISaveLoadDataService& saveLoadDataService)
    : _debuggerSystem(debuggerSystem),
      _debuggerConfig(debuggerConfig),
      _menuTutorialSystem(menuTutorialSystem),
      _featureUnlockSystem(featureUnlockSystem),
      _featureUnlockConfig(featureUnlockConfig),
      _stageSystem(stageSystem),
      _stageChestSystem(stageChestSystem),
      _chestSystem(chestSystem),
      _inventorySystem(inventorySystem),
      _rewardSystem(rewardSystem),
      _patrolRewardsSystem(patrolRewardsSystem),
      _dailyRewardsSystem(dailyRewardsSystem),
      _dailyStreakQuestSystem(dailyStreakQuestSystem),
      _talentCollectionSystem(talentCollectionSystem),
      _heroSystem(heroSystem),
      _unitCardSystem(unitCardSystem),
      _playerLevelSystem(playerLevelSystem),
      _playerUpgradesSystem(playerUpgradesSystem),
      _equipmentSystem(equipmentSystem),
      _arenaTicketSystem(arenaTicketSystem),
      _saveLoadDataService(saveLoadDataService) {}

void ArenaUnlockDebugAction::CompleteStagesUpToArena() {
    const FeatureItemData* arena = _featureUnlockConfig.PvpArenaFeature().Get();
    const int target = arena != nullptr ? arena->StageIndex() : 0;
    CompleteStagesUntil(_stageSystem, _rewardSystem, target, true);
}

void ArenaUnlockDebugAction::GrantArenaTickets() {
    if (!_arenaTicketSystem.IsMaxTickets())
        _arenaTicketSystem.SetAmount(_arenaTicketSystem.MaxTickets());
}

void ArenaUnlockDebugAction::Execute() {
    DisableTutorials(_debuggerSystem, _menuTutorialSystem);
    ReachTargetPlayerLevel(_playerLevelSystem, 23, 24);
    UnlockAllFeatures(_featureUnlockSystem);
    CompleteStagesUpToArena();
    ClaimChestsForMode(_stageChestSystem, _stageSystem, StageModeType::NORMAL);
    ClaimChestsForMode(_stageChestSystem, _stageSystem, StageModeType::HARD);
    ClaimPatrolRewards(_patrolRewardsSystem);
    ClaimDailyRewards(_dailyRewardsSystem);
    ClaimDailyStreakRewards(_dailyStreakQuestSystem);
    OpenAllChests(DebugChests(_debuggerConfig), _chestSystem, _inventorySystem, _unitCardSystem,
                  _rewardSystem);
    DrawAllTalents(_talentCollectionSystem, _inventorySystem);
    _heroSystem.SetIsUpgradeUnlocked(true);
    UpgradeCollectibles(_heroSystem, _unitCardSystem);
    UpgradePlayerUpgrades(_playerUpgradesSystem);
    UpgradeEquipment(_equipmentSystem);
    GrantArenaTickets();
    _saveLoadDataService.SaveAll();
}

// The endless mode.

EndlessModeUnlockDebugAction::EndlessModeUnlockDebugAction(
    DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
    MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
    StageSystem& stageSystem, StageChestSystem& stageChestSystem, ChestSystem& chestSystem,
    InventorySystem& inventorySystem, RewardSystem& rewardSystem, PatrolRewardsSystem& patrolRewardsSystem,
    DailyRewardsSystem& dailyRewardsSystem, DailyStreakQuestSystem& dailyStreakQuestSystem,
    TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem, UnitCardSystem& unitCardSystem,
    PlayerLevelSystem& playerLevelSystem, PlayerUpgradesSystem& playerUpgradesSystem,
    EquipmentSystem& equipmentSystem, EndlessModeSystem& endlessModeSystem,
    EndlessTicketSystem& endlessTicketSystem, ISaveLoadDataService& saveLoadDataService)
    : _debuggerSystem(debuggerSystem),
      _debuggerConfig(debuggerConfig),
      _menuTutorialSystem(menuTutorialSystem),
      _featureUnlockSystem(featureUnlockSystem),
      _stageSystem(stageSystem),
      _stageChestSystem(stageChestSystem),
      _chestSystem(chestSystem),
      _inventorySystem(inventorySystem),
      _rewardSystem(rewardSystem),
      _patrolRewardsSystem(patrolRewardsSystem),
      _dailyRewardsSystem(dailyRewardsSystem),
      _dailyStreakQuestSystem(dailyStreakQuestSystem),
      _talentCollectionSystem(talentCollectionSystem),
      _heroSystem(heroSystem),
      _unitCardSystem(unitCardSystem),
      _playerLevelSystem(playerLevelSystem),
      _playerUpgradesSystem(playerUpgradesSystem),
      _equipmentSystem(equipmentSystem),
      _endlessModeSystem(endlessModeSystem),
      _endlessTicketSystem(endlessTicketSystem),
      _saveLoadDataService(saveLoadDataService) {}

void EndlessModeUnlockDebugAction::Execute() {
    DisableTutorials(_debuggerSystem, _menuTutorialSystem);
    ReachTargetPlayerLevel(_playerLevelSystem, 13, 14);
    UnlockAllFeatures(_featureUnlockSystem);
    CompleteStagesUntil(_stageSystem, _rewardSystem, TARGET_STAGE_INDEX, false);
    ClaimChestsForMode(_stageChestSystem, _stageSystem, StageModeType::NORMAL);
    ClaimChestsForMode(_stageChestSystem, _stageSystem, StageModeType::HARD);
    ClaimPatrolRewards(_patrolRewardsSystem);
    ClaimDailyRewards(_dailyRewardsSystem);
    ClaimDailyStreakRewards(_dailyStreakQuestSystem);
    OpenAllChests(DebugChests(_debuggerConfig), _chestSystem, _inventorySystem, _unitCardSystem,
                  _rewardSystem);
    DrawAllTalents(_talentCollectionSystem, _inventorySystem);
    _heroSystem.SetIsUpgradeUnlocked(true);
    UpgradeCollectibles(_heroSystem, _unitCardSystem);
    UpgradePlayerUpgrades(_playerUpgradesSystem);
    UpgradeEquipment(_equipmentSystem);
    if (!_endlessModeSystem.IsEventActive())
        _endlessModeSystem.ForceCycleEnd();
    if (!_endlessTicketSystem.IsMaxTickets())
        _endlessTicketSystem.SetAmount(_endlessTicketSystem.MaxTickets());
    _saveLoadDataService.SaveAll();
}

// The hard mode.

HardModeUnlockDebugAction::HardModeUnlockDebugAction(
    DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
    MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
    const FeatureUnlockConfig& featureUnlockConfig, StageSystem& stageSystem,
    StageChestSystem& stageChestSystem, ChestSystem& chestSystem, InventorySystem& inventorySystem,
    RewardSystem& rewardSystem, PatrolRewardsSystem& patrolRewardsSystem,
    DailyRewardsSystem& dailyRewardsSystem, DailyStreakQuestSystem& dailyStreakQuestSystem,
    TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem, UnitCardSystem& unitCardSystem,
    PlayerLevelSystem& playerLevelSystem, ISaveLoadDataService& saveLoadDataService)
    : _debuggerSystem(debuggerSystem),
      _debuggerConfig(debuggerConfig),
      _menuTutorialSystem(menuTutorialSystem),
      _featureUnlockSystem(featureUnlockSystem),
      _featureUnlockConfig(featureUnlockConfig),
      _stageSystem(stageSystem),
      _stageChestSystem(stageChestSystem),
      _chestSystem(chestSystem),
      _inventorySystem(inventorySystem),
      _rewardSystem(rewardSystem),
      _patrolRewardsSystem(patrolRewardsSystem),
      _dailyRewardsSystem(dailyRewardsSystem),
      _dailyStreakQuestSystem(dailyStreakQuestSystem),
      _talentCollectionSystem(talentCollectionSystem),
      _heroSystem(heroSystem),
      _unitCardSystem(unitCardSystem),
      _playerLevelSystem(playerLevelSystem),
      _saveLoadDataService(saveLoadDataService) {}

void HardModeUnlockDebugAction::Execute() {
    DisableTutorials(_debuggerSystem, _menuTutorialSystem);
    _playerLevelSystem.LoadData(8, 0);
    UnlockAllFeatures(_featureUnlockSystem);
    const FeatureItemData* hard = _featureUnlockConfig.HardModeFeature().Get();
    CompleteStagesUntil(_stageSystem, _rewardSystem, hard != nullptr ? hard->StageIndex() : 0, true);
    ClaimChestsForMode(_stageChestSystem, _stageSystem, StageModeType::NORMAL);
    ClaimChestsForMode(_stageChestSystem, _stageSystem, StageModeType::HARD);
    ClaimPatrolRewards(_patrolRewardsSystem);
    ClaimDailyRewards(_dailyRewardsSystem);
    ClaimDailyStreakRewards(_dailyStreakQuestSystem);
    OpenAllChests(DebugChests(_debuggerConfig), _chestSystem, _inventorySystem, _unitCardSystem,
                  _rewardSystem);
    DrawAllTalents(_talentCollectionSystem, _inventorySystem);
    // Heroes level up here only because the hero-upgrades feature, unlocked above, opened hero upgrades.
    UpgradeCollectibles(_heroSystem, _unitCardSystem);
    _saveLoadDataService.SaveAll();
}

// The first legendary card.

LegendaryCardUnlockDebugAction::LegendaryCardUnlockDebugAction(
    DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
    MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
    const UnitCardCohortConfig& unitCardCohortConfig, const StageRunRewardProvider& stageRunRewardProvider,
    StageSystem& stageSystem, StageChestSystem& stageChestSystem, ChestSystem& chestSystem,
    InventorySystem& inventorySystem, RewardSystem& rewardSystem, PatrolRewardsSystem& patrolRewardsSystem,
    DailyRewardsSystem& dailyRewardsSystem, DailyStreakQuestSystem& dailyStreakQuestSystem,
    TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem, UnitCardSystem& unitCardSystem,
    PlayerUpgradesSystem& playerUpgradesSystem, EquipmentSystem& equipmentSystem,
    ISaveLoadDataService& saveLoadDataService)
    : _debuggerSystem(debuggerSystem),
      _debuggerConfig(debuggerConfig),
      _menuTutorialSystem(menuTutorialSystem),
      _featureUnlockSystem(featureUnlockSystem),
      _unitCardCohortConfig(unitCardCohortConfig),
      _stageRunRewardProvider(stageRunRewardProvider),
      _stageSystem(stageSystem),
      _stageChestSystem(stageChestSystem),
      _chestSystem(chestSystem),
      _inventorySystem(inventorySystem),
      _rewardSystem(rewardSystem),
      _patrolRewardsSystem(patrolRewardsSystem),
      _dailyRewardsSystem(dailyRewardsSystem),
      _dailyStreakQuestSystem(dailyStreakQuestSystem),
      _talentCollectionSystem(talentCollectionSystem),
      _heroSystem(heroSystem),
      _unitCardSystem(unitCardSystem),
      _playerUpgradesSystem(playerUpgradesSystem),
      _equipmentSystem(equipmentSystem),
      _saveLoadDataService(saveLoadDataService) {}

bool LegendaryCardUnlockDebugAction::HasRecordedVictory(int stageIndex) const {
    const StageValueMap& best = _stageSystem.GetModeData(StageModeType::NORMAL).BestCompletionRatePerStage;
    const auto found = best.find(stageIndex);
    return found != best.end() && found->second >= 1;
}

void LegendaryCardUnlockDebugAction::PerfectCompleteNormalStages() {
    _stageSystem.SetMode(StageModeType::NORMAL);
    for (int stage = 0; stage < PERFECT_RUN_STAGES; ++stage) {
        _stageSystem.SetSelectedStageIndex(stage);
        if (!HasRecordedVictory(_stageSystem.SelectedStageIndex()))
            _rewardSystem.ClaimReward(_stageRunRewardProvider.GetVictoryRewards(), RewardDisplayMode::NONE,
                                      DebugStageCompleteEvent());
        _stageSystem.StageFinished(1, 1);
    }
    if (_stageSystem.GetModeData(StageModeType::NORMAL).LastAvailableIndex > PERFECT_RUN_STAGES)
        _stageSystem.SetAvailableStageIndex(StageModeType::NORMAL, PERFECT_RUN_STAGES);
}

void LegendaryCardUnlockDebugAction::Execute() {
    DisableTutorials(_debuggerSystem, _menuTutorialSystem);
    UnlockAllFeatures(_featureUnlockSystem);
    PerfectCompleteNormalStages();
    ClaimChestsForMode(_stageChestSystem, _stageSystem, StageModeType::NORMAL);
    ClaimChestsForMode(_stageChestSystem, _stageSystem, StageModeType::HARD);
    ClaimPatrolRewards(_patrolRewardsSystem);
    ClaimDailyRewards(_dailyRewardsSystem);
    ClaimDailyStreakRewards(_dailyStreakQuestSystem);
    UnlockEarnedCollectibles(_heroSystem, _unitCardSystem, _stageSystem);
    // The debug chests, then the cohort's card packs, each chest definition once.
    std::vector<const ChestData*> chests = DebugChests(_debuggerConfig);
    for (const Ref<ChestData>& pack : _unitCardCohortConfig.CardPacks())
        chests.push_back(pack.Get());
    std::vector<const ChestData*> once;
    std::set<const ChestData*> seen;
    for (const ChestData* chest : chests)
        if (chest != nullptr && seen.insert(chest).second)
            once.push_back(chest);
    OpenAllChests(once, _chestSystem, _inventorySystem, _unitCardSystem, _rewardSystem);
    UnlockEarnedCollectibles(_heroSystem, _unitCardSystem, _stageSystem);
    DrawAllTalents(_talentCollectionSystem, _inventorySystem);
    _heroSystem.SetIsUpgradeUnlocked(true);
    UpgradeCollectibles(_heroSystem, _unitCardSystem);
    UpgradePlayerUpgrades(_playerUpgradesSystem);
    UpgradeEquipment(_equipmentSystem);
    _saveLoadDataService.SaveAll();
}

}  // namespace quorvane
