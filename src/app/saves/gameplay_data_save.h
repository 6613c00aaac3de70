#pragma once
// The file of an interrupted run ("GameplayData.json"): the mid-run snapshot and the completed in-battle
// tutorials. The members are named and ordered as the file holds them.

#include "battle/run/snapshot/gameplay_snapshot_records.h"

#include <boost/describe/class.hpp>

#include <climits>
#include <optional>
#include <vector>

namespace quorvane {

struct GameplayDataSave {
    StageModeType CurrentModeType = StageModeType::NORMAL;
    std::int32_t CurrentStageIndex = INT32_MIN;  // none: no snapshot
    float RuntimeTimePlay = 0;
    std::int32_t WaveIndex = 0;
    std::int32_t GameplayLevelIndex = 0;
    std::int32_t GameplayCurrentExperience = 0;
    std::int32_t ManaPoints = 0;  // kept for the file's shape: always written 0, never read
    std::vector<std::string> AppliedUpgrades;
    std::vector<std::string> BossChestAppliedUpgrades;
    std::vector<std::string> PendingBuildingGuids;
    std::vector<BuildingSaveData> PlacedBuildings;
    std::vector<ExpandedSlotSaveData> ExpandedSlots;
    OrderedMap<std::string, std::int32_t> InventoryItems;
    float CastleCurrentHP = 0;
    std::vector<SharedStatSaveData> UnitStatModifications;
    std::vector<SharedStatSaveData> AbilityStatModifications;
    std::vector<DamageStatsSaveData> DamageStats;
    bool IsSpeedUpUnlocked = false;
    bool IsSpeedUpEnabled = false;
    std::optional<EndlessRunSaveData> EndlessRun =
        EndlessRunSaveData{};  // null in a file: not an endless run
    std::vector<PendingRewardSaveData> PendingRewards;
    std::vector<std::string> CompletedTutorials;
    bool ManaBoxHasBeenOpened = false;  // kept for the file's shape: always written false, never read
};
BOOST_DESCRIBE_STRUCT(GameplayDataSave, (),
                      (CurrentModeType, CurrentStageIndex, RuntimeTimePlay, WaveIndex, GameplayLevelIndex,
                       GameplayCurrentExperience, ManaPoints, AppliedUpgrades, BossChestAppliedUpgrades,
                       PendingBuildingGuids, PlacedBuildings, ExpandedSlots, InventoryItems, CastleCurrentHP,
                       UnitStatModifications, AbilityStatModifications, DamageStats, IsSpeedUpUnlocked,
                       IsSpeedUpEnabled, EndlessRun, PendingRewards, CompletedTutorials,
                       ManaBoxHasBeenOpened))

}  // namespace quorvane
