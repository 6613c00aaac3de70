/*
 * Carries an interrupted run between its file and two runtime objects, one for the snapshot and
 * one for the completed tutorials. Load reads the whole record and hands its contents over; Save
 * refreshes the snapshot, fills a new record member by member and writes it. Record members that
 * Save does not assign reach the file with their defaults.
 */
#include "app/saves/gameplay_data_save_load_handler.h"

#include "app/saves/gameplay_data_save.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "core/saves/save_file_store.h"

namespace quorvane {

std::string GameplayDataSaveLoadHandler::GetDataPath() const {
    return _store.Paths().GameplayData();
}

void GameplayDataSaveLoadHandler::Load() {
    // Not const, because the lists and maps are moved out of it below; each is moved once and not
    // read again.
    GameplayDataSave record = _store.LoadData<GameplayDataSave>(GetDataPath());
    // The arguments go by position, and the stage, wave, level and experience numbers share one
    // integer type, so swapping two of them would still compile. A stage index of INT32_MIN is
    // passed on like any other, with no test here.
    _restore.SetupData(record.CurrentModeType, record.CurrentStageIndex, record.WaveIndex,
                       record.GameplayLevelIndex, record.GameplayCurrentExperience,
                       std::move(record.AppliedUpgrades), std::move(record.BossChestAppliedUpgrades),
                       record.RuntimeTimePlay, record.CastleCurrentHP, std::move(record.PendingBuildingGuids),
                       std::move(record.PlacedBuildings), std::move(record.ExpandedSlots),
                       std::move(record.InventoryItems), std::move(record.UnitStatModifications),
                       std::move(record.AbilityStatModifications), std::move(record.DamageStats),
                       record.IsSpeedUpUnlocked, record.IsSpeedUpEnabled, record.EndlessRun,
                       std::move(record.PendingRewards));
    _tutorials.SetCompletedTutorials(std::move(record.CompletedTutorials));
}

void GameplayDataSaveLoadHandler::Save() {
    // The getters below copy whatever the snapshot holds at that moment, so refreshing after them
    // would leave the file one refresh behind.
    _restore.RefreshSnapshot();
    // Reading through a const reference lets the compiler reject a call that could change the
    // snapshot during the copy.
    const RestoreGameplayRuntimeData& snapshot = _restore;
    GameplayDataSave record;
    record.CurrentModeType = snapshot.CurrentModeType();
    record.CurrentStageIndex = snapshot.CurrentStageIndex();
    record.RuntimeTimePlay = snapshot.RuntimeTimePlay();
    record.WaveIndex = snapshot.WaveIndex();
    record.GameplayLevelIndex = snapshot.GameplayLevelIndex();
    record.GameplayCurrentExperience = snapshot.GameplayCurrentExperience();
    record.AppliedUpgrades = snapshot.AppliedUpgrades();
    record.BossChestAppliedUpgrades = snapshot.BossChestAppliedUpgrades();
    record.PendingBuildingGuids = snapshot.PendingBuildingGuids();
    record.PlacedBuildings = snapshot.PlacedBuildings();
    record.ExpandedSlots = snapshot.ExpandedSlots();
    record.InventoryItems = snapshot.InventoryItems();
    record.CastleCurrentHP = snapshot.CastleCurrentHP();
    record.UnitStatModifications = snapshot.UnitStatModifications();
    record.AbilityStatModifications = snapshot.AbilityStatModifications();
    record.DamageStats = snapshot.DamageStats();
    record.IsSpeedUpUnlocked = snapshot.IsSpeedUpUnlocked();
    record.IsSpeedUpEnabled = snapshot.IsSpeedUpEnabled();
    record.EndlessRun = snapshot.EndlessRun();
    record.PendingRewards = snapshot.PendingRewards();
    // Saved without any condition, so the completed tutorials are written even when there is no
    // run to restore.
    record.CompletedTutorials = _tutorials.CompletedTutorials();
    _store.SaveData(GetDataPath(), record);
}

}  // namespace quorvane
