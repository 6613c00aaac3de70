/*
 * Collects the run's state from the battle systems into one SetupData call, and on resume hands
 * the same values back to those systems in a fixed order. Saves arrive either directly through
 * SaveCurrentProgress or through the provider set in Initialize, which first checks that the wave
 * is pending and the snapshot is not held. Shared stats carry no building position: they are
 * matched to buildings by card guid and by order, so saving and restoring must walk the buildings
 * of a card in the same order. The list of applied upgrades lives here and travels with each
 * snapshot.
 */
#include "battle/run/snapshot/restore_gameplay_progress_system.h"

#include "battle/abilities/shared_ability.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/building_target_repository.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/progress/gameplay_level_system.h"
#include "battle/run/run_castle.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/trackers/building_damage_tracker.h"
#include "battle/units/shared_unit.h"
#include "battle/waves/wave_system.h"
#include "defs/buildings/base_building_data.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/stages/stage_system.h"

#include <deque>
#include <map>

namespace quorvane {
namespace {

// The main ability of a building: its own, else its squad's.
SharedAbility* MainAbilityOf(const BuildingRuntime& runtime) {
    // Saving and restoring both choose the ability through this function, so a record goes back to
    // the same kind of owner it was read from. Null when the building has neither.
    if (SharedAbility* own = runtime.MainSharedAbility())
        return own;
    return runtime.SharedUnit() != nullptr ? runtime.SharedUnit()->MainSharedAbility() : nullptr;
}

// Serves unit and ability stats alike. The braces fill SharedStatSaveData in member order, so
// reordering that struct's three maps would swap the layers without a compile error.
template <class Stats>
SharedStatSaveData StatRecord(const std::string& guid, const Stats& stats) {
    return {guid, stats.GetBaseStatsDictionary(), stats.GetMultipliersDictionary(),
            stats.GetAdditiveDictionary()};
}

// One queue of records per card, in list order: the n-th building of a card takes the n-th record.
using StatQueues = std::map<std::string, std::deque<const SharedStatSaveData*>>;

// The queues point into the given records, so that vector must stay alive and unchanged while they
// are used. Records without a guid are left out, as no building could claim them.
StatQueues QueuesOf(const std::vector<SharedStatSaveData>& records) {
    StatQueues queues;
    for (const SharedStatSaveData& record : records)
        if (!record.DataGuid.empty())
            queues[record.DataGuid].push_back(&record);
    return queues;
}

// Takes each record at most once. With records A, B, A the first building of card A gets the first
// record, the second gets the third, and a further A gets null and keeps the stats it was made
// with.
const SharedStatSaveData* TakeRecord(StatQueues& queues, const std::string& guid) {
    // Looked up with find, since operator[] would add an empty queue for a card that has no
    // records.
    const auto found = queues.find(guid);
    if (found == queues.end() || found->second.empty())
        return nullptr;
    const SharedStatSaveData* record = found->second.front();
    found->second.pop_front();
    return record;
}

}  // namespace

// The last four collaborators may be null, and each use checks for it. Without them no ability
// upgrades are replayed, the boss chest list is saved empty and the endless record keeps its
// default values.
RestoreGameplayProgressSystem::RestoreGameplayProgressSystem(
    StageSystem& stageSystem, WaveSystem& waveSystem, GameplayLevelSystem& levelSystem,
    RestoreGameplayRuntimeData& snapshot, Board board, GameplayInventorySystem& inventory, IRunCastle& castle,
    const GameplayUpgradeCollection& upgradeCollection, SpeedUpPurchaseSystem& speedUpPurchase,
    SpeedUpGameplaySystem& speedUp, GameplayRewardSystem& rewards, InventorySystem& projectInventory,
    GameplayUpgradesSystem* upgradesSystem, BossChestUpgradeSystem* bossChest,
    const EndlessRunContext* endlessRun, const EndlessModeSystem* endlessMode)
    : _stageSystem(stageSystem),
      _waveSystem(waveSystem),
      _levelSystem(levelSystem),
      _snapshot(snapshot),
      _board(board),
      _inventory(inventory),
      _castle(castle),
      _upgradeCollection(upgradeCollection),
      _speedUpPurchase(speedUpPurchase),
      _speedUp(speedUp),
      _rewards(rewards),
      _projectInventory(projectInventory),
      _upgradesSystem(upgradesSystem),
      _bossChest(bossChest),
      _endlessRun(endlessRun),
      _endlessMode(endlessMode) {}

RestoreGameplayProgressSystem::~RestoreGameplayProgressSystem() {
    Dispose();
}

// The connections and the provider capture this object, so Dispose must run before it goes away;
// the destructor sees to that.
void RestoreGameplayProgressSystem::Initialize() {
    _connections += _stageSystem.OnStageFinished.Connect([this](float) { _snapshot.ClearData(); });
    _connections += _waveSystem.OnWaveCompleted.Connect([this] { _isHeld = false; });
    if (_upgradesSystem != nullptr)
        _connections += _upgradesSystem->OnUpgradeApplied.Connect(
            [this](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
                // Picks from any other source are not added here, so they do not reach the saved
                // list by this path.
                if (source == UpgradeSource::Default)
                    RecordAppliedUpgrade(upgrade.Guid());
            });
    _snapshot.SetSnapshotProvider([this] { RefreshBeforeSave(); });
}

void RestoreGameplayProgressSystem::Dispose() {
    // Empty connections mean that Initialize has not run or Dispose already has. Returning here
    // keeps a late second call, such as the destructor's, from removing a provider that another
    // battle has set since.
    if (_connections.Empty())
        return;
    _connections.Clear();
    _snapshot.SetSnapshotProvider(nullptr);
}

// When either test fails, the earlier snapshot is left as it is and the save goes out with that
// one.
void RestoreGameplayProgressSystem::RefreshBeforeSave() {
    if (_waveSystem.WaveState() == WaveState::PENDING && !_isHeld)
        SaveCurrentProgress();
}

// Does not check the wave state or the hold itself, and lifts the hold, so a direct caller must be
// in placement.
void RestoreGameplayProgressSystem::SaveCurrentProgress() {
    _isHeld = false;
    std::vector<ExpandedSlotSaveData> expandedSlots;
    for (const GridPosition& position : _board.slotGrid.GetExpandedSlots())
        expandedSlots.push_back({position.x, position.y});

    std::vector<SharedStatSaveData> unitStats;
    std::vector<SharedStatSaveData> abilityStats;
    // A building adds up to one unit record and one ability record, both under the building's card
    // guid rather than the unit's or ability's own. Two buildings of one card give two records
    // with the same guid, told apart only by their order.
    for (const BaseBuilding* building : _board.buildings.Buildings()) {
        const BuildingRuntime& runtime = building->Runtime();
        const std::string& guid = runtime.BuildingData().Guid();
        if (SharedUnit* unit = runtime.SharedUnit())
            unitStats.push_back(StatRecord(guid, unit->UnitStats()));
        if (SharedAbility* ability = MainAbilityOf(runtime))
            abilityStats.push_back(StatRecord(guid, ability->AbilityStats()));
    }

    std::vector<PendingRewardSaveData> pendingRewards;
    // A saved reward is identified by its item's guid, so rewards without an inventory item cannot
    // be recorded and are skipped.
    for (const auto& reward : _rewards.GetPendingRewards())
        if (reward->InventoryItemData() != nullptr)
            pendingRewards.push_back(
                {reward->InventoryItemData()->Guid(), reward->Amount(), reward->EquipmentRarity()});

    EndlessRunSaveData endlessRun;
    if (_endlessRun != nullptr) {
        endlessRun.IsEndlessRun = _endlessRun->IsEndlessRun();
        endlessRun.BestWaveBeforeRun = _endlessRun->BestWaveBeforeRun();
    }
    // Written whenever the endless mode system is present, even if the run is not an endless one;
    // readers must look at IsEndlessRun first.
    if (_endlessMode != nullptr)
        endlessRun.CycleIndex = _endlessMode->CycleIndex();
    std::vector<std::string> runes;
    if (_bossChest != nullptr)
        runes = _bossChest->GetAppliedUpgradeGuids();
    // The applied upgrades are copied, not moved, because this object keeps adding to its list for
    // later snapshots.
    _snapshot.SetupData(_stageSystem.CurrentModeType(), _stageSystem.SelectedStageIndex(),
                        _waveSystem.WaveIndex(), _levelSystem.LevelIndex(), _levelSystem.CurrentExperience(),
                        _appliedUpgrades, std::move(runes), _waveSystem.TotalRuntimeDuration(),
                        _castle.CurrentHealthPoints(), _board.hand.GetPendingBuildingGuids(),
                        _board.placement.GetPlacedBuildingsData(), std::move(expandedSlots),
                        _inventory.GetAllItemAmounts(), std::move(unitStats), std::move(abilityStats),
                        _board.damageTracker.CollectDamageStats(),
                        _speedUpPurchase.IsUnlockedForCurrentStage(), _speedUp.IsSpeedUpEnabled(), endlessRun,
                        std::move(pendingRewards));
}

// The order matters: upgrades and runes first, then slots, then the buildings, and only then the
// stats that belong to those buildings.
void RestoreGameplayProgressSystem::RestoreProgress() {
    _stageSystem.SetMode(_snapshot.CurrentModeType());
    _stageSystem.SetSelectedStageIndex(_snapshot.CurrentStageIndex());
    _waveSystem.RestoreProgress(_snapshot.RuntimeTimePlay(), _snapshot.WaveIndex());
    _levelSystem.RestoreProgress(_snapshot.GameplayLevelIndex(), _snapshot.GameplayCurrentExperience());
    // Taking over the saved list lets the next snapshot of the resumed run hold the earlier picks
    // as well as the new ones.
    _appliedUpgrades = _snapshot.AppliedUpgrades();
    // Before the buildings stand again, so that each one's new shared unit takes them as it is made.
    if (_upgradesSystem != nullptr)
        _upgradesSystem->RestoreAbilityUpgrades(_appliedUpgrades);
    if (_bossChest != nullptr)
        _bossChest->RestoreAppliedUpgrades(_snapshot.BossChestAppliedUpgrades());

    // Opened slots come back before the buildings, since a saved building may stand on one of
    // them.
    std::vector<GridPosition> expandedSlots;
    for (const ExpandedSlotSaveData& slot : _snapshot.ExpandedSlots())
        expandedSlots.push_back({slot.X, slot.Y});
    _board.slotGrid.RestoreExpandedSlots(expandedSlots);
    _board.placement.RestoreBuildings(_snapshot.PlacedBuildings());

    _board.hand.RestorePendingBuildings(_snapshot.PendingBuildingGuids(), _upgradeCollection);
    _inventory.RestoreProgress(_snapshot.InventoryItems());

    Rewards pendingRewards;
    for (const PendingRewardSaveData& saved : _snapshot.PendingRewards()) {
        const InventoryItem* item = _projectInventory.GetItem(saved.InventoryItemGuid);
        // A reward whose item the inventory does not know is dropped, and the others are still
        // restored.
        if (item != nullptr)
            pendingRewards.push_back(std::make_shared<Reward>(item->InventoryItemData(), saved.Amount,
                                                              RewardType::INVENTORY_ITEM, saved.Rarity));
    }
    _rewards.RestorePendingRewards(pendingRewards);

    // Zero, the value a cleared snapshot holds, leaves the castle's health as it is.
    if (_snapshot.CastleCurrentHP() > 0)
        _castle.RestoreHealth(_snapshot.CastleCurrentHP());

    // Needs the restored buildings, whose shared units and abilities receive the saved layers.
    // Neighbor bonuses follow in a loop of their own, once every building stands and has its
    // stats.
    RestoreSharedStats();
    for (BaseBuilding* building : _board.buildings.Buildings())
        building->Runtime().RestoreNeighborBonuses();
    _board.damageTracker.RestoreRecords(_snapshot.DamageStats());
    _speedUp.RestoreState(_snapshot.IsSpeedUpUnlocked(), _snapshot.IsSpeedUpEnabled());
    // A building that fell in the last fight would come back with no health and could not be hit.
    _board.targets.RestoreAllBuildings();
}

// Units and abilities use separate queues, because a building may have one without the other and a
// common queue would then shift the matches. An owner without a record keeps its present stats.
void RestoreGameplayProgressSystem::RestoreSharedStats() {
    StatQueues unitQueues = QueuesOf(_snapshot.UnitStatModifications());
    StatQueues abilityQueues = QueuesOf(_snapshot.AbilityStatModifications());
    for (BaseBuilding* building : _board.buildings.Buildings()) {
        BuildingRuntime& runtime = building->Runtime();
        const std::string& guid = runtime.BuildingData().Guid();
        if (SharedUnit* unit = runtime.SharedUnit())
            if (const SharedStatSaveData* record = TakeRecord(unitQueues, guid))
                unit->UnitStats().RestoreState(record->BaseStats, record->StatMultipliers,
                                               record->StatAdditive);
        if (SharedAbility* ability = MainAbilityOf(runtime))
            if (const SharedStatSaveData* record = TakeRecord(abilityQueues, guid))
                ability->AbilityStats().RestoreState(record->BaseStats, record->StatMultipliers,
                                                     record->StatAdditive);
    }
}

}  // namespace quorvane
