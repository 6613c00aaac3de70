/*
 * Holds the mid-run snapshot in memory, as one set of values that is written whole and dropped
 * when it no longer applies. A battle may set a provider, and RefreshSnapshot calls it so that the
 * values are brought up to date on demand. The provider decides for itself whether to write
 * anything; without one the stored values stay as they were.
 */
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"

namespace quorvane {

// Containers are taken by value and moved into place, so a caller can either hand over its own or
// pass a copy. The provider is left untouched, which lets it call this while it runs.
void RestoreGameplayRuntimeData::SetupData(
    StageModeType modeType, std::int32_t stageIndex, std::int32_t waveIndex, std::int32_t level,
    std::int32_t currentExperience, std::vector<std::string> upgrades,
    std::vector<std::string> bossChestUpgrades, float runtimeTimePlay, float castleCurrentHP,
    std::vector<std::string> pendingBuildingGuids, std::vector<BuildingSaveData> placedBuildings,
    std::vector<ExpandedSlotSaveData> expandedSlots, OrderedMap<std::string, std::int32_t> inventoryItems,
    std::vector<SharedStatSaveData> unitStatModifications,
    std::vector<SharedStatSaveData> abilityStatModifications, std::vector<DamageStatsSaveData> damageStats,
    bool isSpeedUpUnlocked, bool isSpeedUpEnabled, std::optional<EndlessRunSaveData> endlessRun,
    std::vector<PendingRewardSaveData> pendingRewards) {
    _currentModeType = modeType;
    _currentStageIndex = stageIndex;
    _waveIndex = waveIndex;
    _gameplayLevelIndex = level;
    _gameplayCurrentExperience = currentExperience;
    _appliedUpgrades = std::move(upgrades);
    _bossChestAppliedUpgrades = std::move(bossChestUpgrades);
    _runtimeTimePlay = runtimeTimePlay;
    _castleCurrentHP = castleCurrentHP;
    _pendingBuildingGuids = std::move(pendingBuildingGuids);
    _placedBuildings = std::move(placedBuildings);
    _expandedSlots = std::move(expandedSlots);
    _inventoryItems = std::move(inventoryItems);
    _unitStatModifications = std::move(unitStatModifications);
    _abilityStatModifications = std::move(abilityStatModifications);
    _damageStats = std::move(damageStats);
    _isSpeedUpUnlocked = isSpeedUpUnlocked;
    _isSpeedUpEnabled = isSpeedUpEnabled;
    // A missing endless record becomes the default one with IsEndlessRun false, so an earlier
    // run's context does not linger.
    _endlessRun = endlessRun.value_or(EndlessRunSaveData{});
    _pendingRewards = std::move(pendingRewards);
}

void RestoreGameplayRuntimeData::ClearData() {
    // Dropping the provider keeps a later refresh from filling the cleared snapshot again from the
    // same battle.
    _snapshotProvider = nullptr;
    _currentModeType = StageModeType::NORMAL;
    _currentStageIndex = kNoStage;
    _appliedUpgrades.clear();
    _bossChestAppliedUpgrades.clear();
    _pendingBuildingGuids.clear();
    _placedBuildings.clear();
    _expandedSlots.clear();
    _inventoryItems.clear();
    _unitStatModifications.clear();
    _abilityStatModifications.clear();
    _damageStats.clear();
    _pendingRewards.clear();
    _castleCurrentHP = 0;
    _isSpeedUpUnlocked = false;
    _isSpeedUpEnabled = false;
    _endlessRun = EndlessRunSaveData{};
    // Comes last, so that the check runs on the cleared values.
    ValidateRestoreAvailability();
}

void RestoreGameplayRuntimeData::RefreshSnapshot() {
    // Calling an empty std::function would throw, and having no provider is a normal state, for
    // example after ClearData.
    if (!_snapshotProvider)
        return;
    // A copy, since the provider may replace or clear itself while it runs.
    const std::function<void()> provider = _snapshotProvider;
    provider();
}

}  // namespace quorvane
