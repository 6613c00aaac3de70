#pragma once
// The snapshot of a run that closing the application interrupted, kept for the whole application so that
// it outlives the battle scene. The run fills it at each placement phase and, through the snapshot
// provider, again just before a save while no wave is being fought; a finished stage clears it.
//
// A stage index of INT32_MIN means there is no snapshot; stage 0 is a real one. Whether the snapshot can
// be resumed is decided once, at start, by ValidateRestoreAvailability: a snapshot written during a battle
// becomes resumable only at the next start.

#include "battle/run/snapshot/gameplay_snapshot_records.h"

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class RestoreGameplayRuntimeData {
  public:
    static constexpr std::int32_t kNoStage = INT32_MIN;

    // Replaces every snapshot field; lists and maps are taken over, not copied. No endless record means
    // a default one. Leaves CanRestoreProgress as it is.
    void SetupData(StageModeType modeType, std::int32_t stageIndex, std::int32_t waveIndex,
                   std::int32_t level, std::int32_t currentExperience, std::vector<std::string> upgrades,
                   std::vector<std::string> bossChestUpgrades, float runtimeTimePlay, float castleCurrentHP,
                   std::vector<std::string> pendingBuildingGuids,
                   std::vector<BuildingSaveData> placedBuildings,
                   std::vector<ExpandedSlotSaveData> expandedSlots,
                   OrderedMap<std::string, std::int32_t> inventoryItems,
                   std::vector<SharedStatSaveData> unitStatModifications,
                   std::vector<SharedStatSaveData> abilityStatModifications,
                   std::vector<DamageStatsSaveData> damageStats, bool isSpeedUpUnlocked,
                   bool isSpeedUpEnabled, std::optional<EndlessRunSaveData> endlessRun,
                   std::vector<PendingRewardSaveData> pendingRewards);
    void ValidateRestoreAvailability() { _canRestoreProgress = _currentStageIndex != kNoStage; }
    // Forgets the snapshot and its provider. The run time, wave and in-run level stay, unused without a
    // stage.
    void ClearData();

    // The running battle's way to refresh the snapshot before it is written; empty when none runs.
    void SetSnapshotProvider(std::function<void()> provider) { _snapshotProvider = std::move(provider); }
    bool HasSnapshotProvider() const { return static_cast<bool>(_snapshotProvider); }
    void RefreshSnapshot();

    StageModeType CurrentModeType() const { return _currentModeType; }
    void SetCurrentModeType(StageModeType mode) { _currentModeType = mode; }
    std::int32_t CurrentStageIndex() const { return _currentStageIndex; }
    void SetCurrentStageIndex(std::int32_t index) { _currentStageIndex = index; }
    float RuntimeTimePlay() const { return _runtimeTimePlay; }
    void SetRuntimeTimePlay(float seconds) { _runtimeTimePlay = seconds; }
    std::int32_t WaveIndex() const { return _waveIndex; }
    void SetWaveIndex(std::int32_t index) { _waveIndex = index; }
    std::int32_t GameplayLevelIndex() const { return _gameplayLevelIndex; }
    void SetGameplayLevelIndex(std::int32_t index) { _gameplayLevelIndex = index; }
    std::int32_t GameplayCurrentExperience() const { return _gameplayCurrentExperience; }
    void SetGameplayCurrentExperience(std::int32_t experience) { _gameplayCurrentExperience = experience; }
    std::vector<std::string>& AppliedUpgrades() { return _appliedUpgrades; }
    const std::vector<std::string>& AppliedUpgrades() const { return _appliedUpgrades; }
    std::vector<std::string>& BossChestAppliedUpgrades() { return _bossChestAppliedUpgrades; }
    const std::vector<std::string>& BossChestAppliedUpgrades() const { return _bossChestAppliedUpgrades; }
    std::vector<std::string>& PendingBuildingGuids() { return _pendingBuildingGuids; }
    const std::vector<std::string>& PendingBuildingGuids() const { return _pendingBuildingGuids; }
    std::vector<BuildingSaveData>& PlacedBuildings() { return _placedBuildings; }
    const std::vector<BuildingSaveData>& PlacedBuildings() const { return _placedBuildings; }
    std::vector<ExpandedSlotSaveData>& ExpandedSlots() { return _expandedSlots; }
    const std::vector<ExpandedSlotSaveData>& ExpandedSlots() const { return _expandedSlots; }
    OrderedMap<std::string, std::int32_t>& InventoryItems() { return _inventoryItems; }
    const OrderedMap<std::string, std::int32_t>& InventoryItems() const { return _inventoryItems; }
    float CastleCurrentHP() const { return _castleCurrentHP; }
    void SetCastleCurrentHP(float health) { _castleCurrentHP = health; }
    std::vector<SharedStatSaveData>& UnitStatModifications() { return _unitStatModifications; }
    const std::vector<SharedStatSaveData>& UnitStatModifications() const { return _unitStatModifications; }
    std::vector<SharedStatSaveData>& AbilityStatModifications() { return _abilityStatModifications; }
    const std::vector<SharedStatSaveData>& AbilityStatModifications() const {
        return _abilityStatModifications;
    }
    std::vector<DamageStatsSaveData>& DamageStats() { return _damageStats; }
    const std::vector<DamageStatsSaveData>& DamageStats() const { return _damageStats; }
    bool IsSpeedUpUnlocked() const { return _isSpeedUpUnlocked; }
    void SetIsSpeedUpUnlocked(bool unlocked) { _isSpeedUpUnlocked = unlocked; }
    bool IsSpeedUpEnabled() const { return _isSpeedUpEnabled; }
    void SetIsSpeedUpEnabled(bool enabled) { _isSpeedUpEnabled = enabled; }
    EndlessRunSaveData& EndlessRun() { return _endlessRun; }
    const EndlessRunSaveData& EndlessRun() const { return _endlessRun; }
    std::vector<PendingRewardSaveData>& PendingRewards() { return _pendingRewards; }
    const std::vector<PendingRewardSaveData>& PendingRewards() const { return _pendingRewards; }
    bool CanRestoreProgress() const { return _canRestoreProgress; }
    void SetCanRestoreProgress(bool canRestore) { _canRestoreProgress = canRestore; }

  private:
    std::function<void()> _snapshotProvider;
    StageModeType _currentModeType = StageModeType::NORMAL;
    std::int32_t _currentStageIndex = kNoStage;
    float _runtimeTimePlay = 0;
    std::int32_t _waveIndex = 0;
    std::int32_t _gameplayLevelIndex = 0;
    std::int32_t _gameplayCurrentExperience = 0;
    std::vector<std::string> _appliedUpgrades;
    std::vector<std::string> _bossChestAppliedUpgrades;
    std::vector<std::string> _pendingBuildingGuids;
    std::vector<BuildingSaveData> _placedBuildings;
    std::vector<ExpandedSlotSaveData> _expandedSlots;
    OrderedMap<std::string, std::int32_t> _inventoryItems;
    float _castleCurrentHP = 0;
    std::vector<SharedStatSaveData> _unitStatModifications;
    std::vector<SharedStatSaveData> _abilityStatModifications;
    std::vector<DamageStatsSaveData> _damageStats;
    bool _isSpeedUpUnlocked = false;
    bool _isSpeedUpEnabled = false;
    EndlessRunSaveData _endlessRun;
    std::vector<PendingRewardSaveData> _pendingRewards;
    bool _canRestoreProgress = false;
};

}  // namespace quorvane
