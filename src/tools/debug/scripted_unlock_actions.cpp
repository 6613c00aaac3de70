/*
 * Brings a player's progress to a chosen point by running the game's own systems in a fixed order.
 * ScriptedUnlockSteps holds the shared steps, and each action below strings them together:
 * tutorials off, stages completed, rewards claimed, chests opened, talents drawn, upgrades bought,
 * everything saved. The order matters because each step spends what the earlier ones earned, all
 * through the same inventory and reward systems. Loops that buy or play until nothing is left
 * carry a check for progress or price, so that a call without effect cannot keep them running.
 */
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
#include "tools/debug/unlock_every_feature.h"

#include <algorithm>
#include <set>
#include <vector>

namespace quorvane {
namespace {

// Marks victory rewards paid by these tools as debug income, for both ways of completing stages
// below.
EconomyEvent DebugStageCompleteEvent() {
    return {kDebugStageCompleteTransaction, kDebugPlacement, {}};
}

// Ready means either already on the system's pending list or bound to a stage that has been
// reached. With a last stage of 5, a requirement of 5 passes and one of 6 does not. Items with
// another unlock type get through by the pending list alone.
template <class System>
bool IsReadyToUnlock(const System& system, const typename System::Item& item, int lastStage) {
    const auto& pending = system.PendingUnlockItems();
    if (std::find(pending.begin(), pending.end(), &item.Data()) != pending.end())
        return true;
    return item.Data().UnlockType() == CollectibleUnlockType::STAGE_INDEX &&
           item.Data().StageRequirement() <= lastStage;
}

// Unlocks the locked items of a hero or unit card system that are ready, listed first as unlocking
// changes the system's items.
template <class System>
void UnlockReadyItems(System& system, int lastStage) {
    std::vector<typename System::Item*> locked;
    for (const auto& [guid, item] : system.Items())
        if (!item->IsUnlocked())
            locked.push_back(item.get());
    // Readiness is asked anew just before each unlock, so a pending list changed by the previous
    // unlock is taken into account.
    for (typename System::Item* item : locked)
        if (IsReadyToUnlock(system, *item, lastStage))
            system.UnlockItem(item->Data().Guid());
}

}  // namespace

// The shared steps.

ScriptedUnlockSteps::ScriptedUnlockSteps(
    DebuggerSystem& debuggerSystem, const DebuggerConfig& debuggerConfig,
    MenuTutorialSystem& menuTutorialSystem, FeatureUnlockSystem& featureUnlockSystem,
    StageSystem& stageSystem, StageChestSystem& stageChestSystem, ChestSystem& chestSystem,
    InventorySystem& inventorySystem, RewardSystem& rewardSystem, PatrolRewardsSystem& patrolRewardsSystem,
    DailyRewardsSystem& dailyRewardsSystem, DailyStreakQuestSystem& dailyStreakQuestSystem,
    TalentCollectionSystem& talentCollectionSystem, HeroSystem& heroSystem, UnitCardSystem& unitCardSystem,
    PlayerLevelSystem& playerLevelSystem, PlayerUpgradesSystem& playerUpgradesSystem,
    EquipmentSystem& equipmentSystem, ISaveLoadDataService& saveLoadDataService)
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
      _saveLoadDataService(saveLoadDataService) {}

// The first step of each action below. Both debugger switches are on before the menu tutorials are
// loaded from empty data, so the load already happens under them.
void ScriptedUnlockSteps::DisableTutorials() {
    _debuggerSystem.SetFeatureUnlocked(true);
    _debuggerSystem.SetTutorialIgnore(true);
    _menuTutorialSystem.LoadData({});
}

// Raises the level but does not lower it: with a target of 24, a player at index 10 moves to 24
// and one at 30 stays there.
void ScriptedUnlockSteps::ReachTargetPlayerLevel(int level) {
    if (_playerLevelSystem.CurrentLevelIndex() < level)
        SetPlayerLevel(level);
}

// Sets the level index whatever it was before, so it can also lower it; ReachTargetPlayerLevel is
// the variant that keeps a higher one.
void ScriptedUnlockSteps::SetPlayerLevel(int level) {
    _playerLevelSystem.LoadData(level, 0);
}

void ScriptedUnlockSteps::UnlockAllFeatures() {
    UnlockEveryFeature(_featureUnlockSystem);
}

// Features come first so that the stages are played with them open. Rewards are claimed before the
// chests because they may hold the items that chests cost, and the talents come last to spend what
// all of this has brought in.
void ScriptedUnlockSteps::PlayUpToStage(int target, bool inclusive) {
    UnlockAllFeatures();
    CompleteStagesUntil(target, inclusive);
    ClaimEarnedRewards();
    OpenAllChests(DebugChests());
    DrawAllTalents();
}

// With a target of 5 and stage 3 the last available, the exclusive form plays 3 and 4 and stops
// once 5 is available, while the inclusive form also plays 5 and stops at 6.
void ScriptedUnlockSteps::CompleteStagesUntil(int target, bool inclusive) {
    _stageSystem.SetMode(StageModeType::NORMAL);
    const auto last = [&] { return _stageSystem.GetModeData(StageModeType::NORMAL).LastAvailableIndex; };
    while (inclusive ? last() <= target : last() < target) {
        const int before = last();
        // The selection must be set first, since the victory rewards below are read from the
        // selected stage.
        _stageSystem.SetSelectedStageIndex(before);
        _rewardSystem.ClaimReward(_stageSystem.GetSelectedStageData().VictoryRewards(),
                                  RewardDisplayMode::NONE, DebugStageCompleteEvent());
        _stageSystem.StageFinished(1, 1);
        // Finishing the final stage opens no further one. Without this break an inclusive target
        // at the end of the list would loop for ever and pay the same rewards each time.
        if (last() == before)
            break;
    }
}

void ScriptedUnlockSteps::ClaimEarnedRewards() {
    ClaimChestsForMode(StageModeType::NORMAL);
    ClaimChestsForMode(StageModeType::HARD);
    ClaimPatrolRewards();
    ClaimDailyRewards();
    ClaimDailyStreakRewards();
}

// Walks from stage 0 up to and including the last available one, and asks for a claim only where
// at least one chest is unlocked and waiting.
void ScriptedUnlockSteps::ClaimChestsForMode(StageModeType mode) {
    const int last = _stageSystem.GetModeData(mode).LastAvailableIndex;
    for (int stage = 0; stage <= last; ++stage) {
        const StageChestItems& items = _stageChestSystem.GetChestsByStageIndex(mode, stage);
        const bool unlocked = std::any_of(items.begin(), items.end(), [](const auto& chest) {
            return chest->ChestState() == StageChestState::UNLOCKED;
        });
        if (unlocked)
            _stageChestSystem.ClaimAllRewards(mode, stage, RewardDisplayMode::NONE);
    }
}

void ScriptedUnlockSteps::ClaimPatrolRewards() {
    _patrolRewardsSystem.ClaimRewards(RewardDisplayMode::NONE);
}

void ScriptedUnlockSteps::ClaimDailyRewards() {
    if (_dailyRewardsSystem.IsReadyReward())
        _dailyRewardsSystem.ClaimReward(RewardDisplayMode::NONE);
}

// Does nothing while the event is inactive. Quests are claimed before the milestones are checked,
// so a milestone that those claims bring within reach is collected in the same call.
void ScriptedUnlockSteps::ClaimDailyStreakRewards() {
    DailyStreakQuestSystem& streak = _dailyStreakQuestSystem;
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

// Judges both heroes and unit cards by the normal mode's last available stage; progress in hard
// mode plays no part.
void ScriptedUnlockSteps::UnlockEarnedCollectibles() {
    const int last = _stageSystem.GetModeData(StageModeType::NORMAL).LastAvailableIndex;
    UnlockReadyItems(_heroSystem, last);
    UnlockReadyItems(_unitCardSystem, last);
}

// Empty references in the config come through as null pointers; OpenAllChests skips them.
std::vector<const ChestData*> ScriptedUnlockSteps::DebugChests() const {
    std::vector<const ChestData*> chests;
    for (const Ref<ChestData>& chest : _debuggerConfig.Chests())
        chests.push_back(chest.Get());
    return chests;
}

void ScriptedUnlockSteps::OpenAllChests(const std::vector<const ChestData*>& chests) {
    for (const ChestData* chest : chests)
        if (chest != nullptr)
            OpenChestUntilKeysRunOut(*chest);
}

void ScriptedUnlockSteps::OpenChestUntilKeysRunOut(const ChestData& chest) {
    const PurchaseData* purchase = chest.PrimaryOnePurchase();
    // A price of zero or less must be turned away here: it could always be paid, and the loop
    // below would not end.
    if (purchase == nullptr || purchase->PriceItemData() == nullptr || purchase->PriceItemAmount() <= 0)
        return;
    const PriceData price(purchase->PriceItemData(), purchase->PriceItemAmount());
    // With 7 keys and a price of 2 the chest opens three times and one key remains, unless a
    // reward adds more keys on the way. The price is taken before each opening, so every turn
    // moves towards the end.
    while (_inventorySystem.HasEnoughItems(price)) {
        _inventorySystem.RemoveAmount(price);
        const ChestRewardItem drawn = _chestSystem.OpenChest(chest);
        // A draw without a unit card still costs its price; there is just nothing to hand out.
        if (drawn.unitCard == nullptr)
            continue;
        _unitCardSystem.UnlockItem(drawn.unitCard->Guid());
        // Looked up after the unlock, as the drawn data is only a definition while the material
        // belongs to the player's item. The drawn amount is then paid out in that material.
        const UnitCardItem* card = _unitCardSystem.GetItemByGuid(drawn.unitCard->Guid());
        const InventoryItemData* material = card != nullptr ? _unitCardSystem.GetMaterial(*card) : nullptr;
        if (material != nullptr && drawn.amount > 0)
            _rewardSystem.ClaimReward({std::make_shared<Reward>(material, drawn.amount)},
                                      RewardDisplayMode::NONE);
    }
}

void ScriptedUnlockSteps::DrawAllTalents() {
    // Prices are read anew on each turn because they belong to the current draw and can differ
    // from one to the next.
    while (_talentCollectionSystem.HasAvailableTalent() &&
           _inventorySystem.HasEnoughItems(_talentCollectionSystem.GetCurrentPrices())) {
        const int before = _talentCollectionSystem.TotalDrawCount();
        _talentCollectionSystem.Draw();
        if (_talentCollectionSystem.TotalDrawCount() == before)
            break;  // a draw that took nothing would repeat for ever
    }
}

// Gives each hero and card at most one level per pass and repeats until a whole pass levels
// nothing, which spreads shared materials instead of spending them on the first item. If two
// heroes can afford three equal levels between them, the first pass levels both, the second only
// the first, and the third ends the loop.
void ScriptedUnlockSteps::UpgradeCollectibles() {
    bool levelled = true;
    while (levelled) {
        levelled = false;
        const std::vector<HeroItem*> unlockedHeroes = _heroSystem.UnlockedItems();
        // LevelUp must also report success: an item that passes CanUpgrade but fails to level does
        // not count as progress, so it cannot keep the outer loop alive.
        for (HeroItem* hero : unlockedHeroes)
            if (_heroSystem.CanUpgrade(*hero) && _heroSystem.LevelUp(*hero))
                levelled = true;
        const std::vector<UnitCardItem*> unlockedCards = _unitCardSystem.UnlockedItems();
        for (UnitCardItem* card : unlockedCards)
            if (_unitCardSystem.CanUpgrade(*card) && _unitCardSystem.LevelUp(*card))
                levelled = true;
    }
}

// Hero upgrades have to be switched on before the collectibles are levelled. Heroes and cards are
// served first, then player upgrades and equipment, so the later ones get what is left of any
// currency they share.
void ScriptedUnlockSteps::UpgradeAll() {
    _heroSystem.SetIsUpgradeUnlocked(true);
    UpgradeCollectibles();
    UpgradePlayerUpgrades();
    UpgradeEquipment();
}

void ScriptedUnlockSteps::UpgradePlayerUpgrades() {
    while (_playerUpgradesSystem.CanUpgrade()) {
        const int before = _playerUpgradesSystem.AvailableUpgradeIndex();
        _playerUpgradesSystem.Upgrade();
        // An index that has not moved while an upgrade is still on offer means the call had no
        // effect, and repeating it would never end.
        if (_playerUpgradesSystem.AvailableUpgradeIndex() == before && _playerUpgradesSystem.CanUpgrade())
            break;
    }
}

void ScriptedUnlockSteps::UpgradeEquipment() {
    // Works on a copy of the list, so levelling may change the system's own list without
    // disturbing the loop.
    const std::vector<EquipmentItemPtr> items = _equipmentSystem.Items();
    for (const EquipmentItemPtr& item : items)
        if (item != nullptr)
            _equipmentSystem.MaxLevelUp(*item);
}

void ScriptedUnlockSteps::SaveAll() {
    _saveLoadDataService.SaveAll();
}

// The arena.

ArenaUnlockDebugAction::ArenaUnlockDebugAction(ScriptedUnlockSteps& steps,
                                               const FeatureUnlockConfig& featureUnlockConfig,
                                               ArenaTicketSystem& arenaTicketSystem)
    : _steps(steps), _featureUnlockConfig(featureUnlockConfig), _arenaTicketSystem(arenaTicketSystem) {}

void ArenaUnlockDebugAction::Execute() {
    _steps.DisableTutorials();
    _steps.ReachTargetPlayerLevel(24);
    const FeatureItemData* arena = _featureUnlockConfig.PvpArenaFeature().Get();
    // Inclusive, so the stage that the arena feature names is itself completed. If the config has
    // no arena feature the target falls back to 0 and stage 0 alone is required.
    _steps.PlayUpToStage(arena != nullptr ? arena->StageIndex() : 0, true);
    _steps.UpgradeAll();
    GrantArenaTickets();
    _steps.SaveAll();
}

// Sets the amount to the maximum instead of adding to it, so running the action again does not
// pile up tickets.
void ArenaUnlockDebugAction::GrantArenaTickets() {
    if (!_arenaTicketSystem.IsMaxTickets())
        _arenaTicketSystem.SetAmount(_arenaTicketSystem.MaxTickets());
}

// The endless mode.

EndlessModeUnlockDebugAction::EndlessModeUnlockDebugAction(ScriptedUnlockSteps& steps,
                                                           EndlessModeSystem& endlessModeSystem,
                                                           EndlessTicketSystem& endlessTicketSystem)
    : _steps(steps), _endlessModeSystem(endlessModeSystem), _endlessTicketSystem(endlessTicketSystem) {}

void EndlessModeUnlockDebugAction::Execute() {
    _steps.DisableTutorials();
    _steps.ReachTargetPlayerLevel(14);
    // Exclusive: play stops as soon as the target stage is available, leaving that stage itself
    // unplayed.
    _steps.PlayUpToStage(TARGET_STAGE_INDEX, false);
    _steps.UpgradeAll();
    // The cycle is forced on only while no event is running, so an active event is not cut short.
    // Tickets are filled afterwards, so that nothing the cycle change does to them can undo the
    // full amount.
    if (!_endlessModeSystem.IsEventActive())
        _endlessModeSystem.ForceCycleEnd();
    if (!_endlessTicketSystem.IsMaxTickets())
        _endlessTicketSystem.SetAmount(_endlessTicketSystem.MaxTickets());
    _steps.SaveAll();
}

// The hard mode.

HardModeUnlockDebugAction::HardModeUnlockDebugAction(ScriptedUnlockSteps& steps,
                                                     const FeatureUnlockConfig& featureUnlockConfig)
    : _steps(steps), _featureUnlockConfig(featureUnlockConfig) {}

void HardModeUnlockDebugAction::Execute() {
    _steps.DisableTutorials();
    // Uses the unconditional setter, unlike the arena and endless actions: a player at level index
    // 20 is brought down to 8.
    _steps.SetPlayerLevel(8);
    const FeatureItemData* hard = _featureUnlockConfig.HardModeFeature().Get();
    _steps.PlayUpToStage(hard != nullptr ? hard->StageIndex() : 0, true);
    // Heroes level up here only because the hero-upgrades feature, unlocked above, opened hero upgrades.
    _steps.UpgradeCollectibles();
    _steps.SaveAll();
}

// The first legendary card.

LegendaryCardUnlockDebugAction::LegendaryCardUnlockDebugAction(
    ScriptedUnlockSteps& steps, const UnitCardCohortConfig& unitCardCohortConfig,
    const StageRunRewardProvider& stageRunRewardProvider, StageSystem& stageSystem,
    RewardSystem& rewardSystem)
    : _steps(steps),
      _unitCardCohortConfig(unitCardCohortConfig),
      _stageRunRewardProvider(stageRunRewardProvider),
      _stageSystem(stageSystem),
      _rewardSystem(rewardSystem) {}

// A completion rate of 1 is a full victory. A stage with a best rate of 0.8, or with no entry at
// all, counts as not yet won, so its rewards are still due.
bool LegendaryCardUnlockDebugAction::HasRecordedVictory(int stageIndex) const {
    const StageValueMap& best = _stageSystem.GetModeData(StageModeType::NORMAL).BestCompletionRatePerStage;
    const auto found = best.find(stageIndex);
    return found != best.end() && found->second >= 1;
}

// Starts from stage 0 whatever the player has reached, unlike CompleteStagesUntil. Stages already
// won are finished again at the full rate but pay no second victory reward.
void LegendaryCardUnlockDebugAction::PerfectCompleteNormalStages() {
    _stageSystem.SetMode(StageModeType::NORMAL);
    for (int stage = 0; stage < PERFECT_RUN_STAGES; ++stage) {
        _stageSystem.SetSelectedStageIndex(stage);
        // Past the last stage the selection stays on it; asking after the selected stage rather than `stage`
        // keeps its victory rewards from being paid again on every remaining turn.
        if (!HasRecordedVictory(_stageSystem.SelectedStageIndex()))
            _rewardSystem.ClaimReward(_stageRunRewardProvider.GetVictoryRewards(), RewardDisplayMode::NONE,
                                      DebugStageCompleteEvent());
        // Has to come after the check for a recorded victory, because finishing the stage records
        // one and the reward would then be skipped.
        _stageSystem.StageFinished(1, 1);
    }
    // Pulls a player who was further along back to the stage right after the perfect run. If the
    // run covered 10 stages, 0 to 9, stage 10 becomes the last available one.
    if (_stageSystem.GetModeData(StageModeType::NORMAL).LastAvailableIndex > PERFECT_RUN_STAGES)
        _stageSystem.SetAvailableStageIndex(StageModeType::NORMAL, PERFECT_RUN_STAGES);
}

// Collectibles are unlocked twice: first those that the stages and rewards have earned, then any
// that became ready while the chests were opened. Talents and upgrades follow, once all the income
// is in.
void LegendaryCardUnlockDebugAction::Execute() {
    _steps.DisableTutorials();
    _steps.UnlockAllFeatures();
    PerfectCompleteNormalStages();
    _steps.ClaimEarnedRewards();
    _steps.UnlockEarnedCollectibles();
    // The debug chests, then the cohort's card packs, each chest definition once.
    std::vector<const ChestData*> chests = _steps.DebugChests();
    for (const Ref<ChestData>& pack : _unitCardCohortConfig.CardPacks())
        chests.push_back(pack.Get());
    // Keeps the order of first appearance and drops null entries. Debug chests A, B followed by
    // packs B, C give A, B, C, because insert reports success only for a pointer not seen before.
    std::vector<const ChestData*> once;
    std::set<const ChestData*> seen;
    for (const ChestData* chest : chests)
        if (chest != nullptr && seen.insert(chest).second)
            once.push_back(chest);
    _steps.OpenAllChests(once);
    _steps.UnlockEarnedCollectibles();
    _steps.DrawAllTalents();
    _steps.UpgradeAll();
    _steps.SaveAll();
}

}  // namespace quorvane
