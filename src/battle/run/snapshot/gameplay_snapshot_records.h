#pragma once
// The parts of a mid-run snapshot: the buildings on the board, the stats of shared units and abilities,
// opened slots, damage statistics, pending meta rewards and the endless-run context. Stat maps are keyed
// by the stat's integer code, which stays fixed across builds.

#include "battle/trackers/damage_stats_save_data.h"
#include "defs/items/rarity.h"
#include "engine/base/ordered_map.h"
#include "meta/stages/stage_mode.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace quorvane {

using StatSaveMap = OrderedMap<int, float>;

struct BuildingSaveData {
    std::int32_t PositionX = 0;  // slot column
    std::int32_t PositionY = 0;  // slot row
    std::string BuildingDataGuid;
    std::int32_t LevelIndex = 0;  // 0-based
    float CurrentHP = 0;
    StatSaveMap BaseStats;
    StatSaveMap StatMultipliers;  // the sum of multipliers
    StatSaveMap StatAdditive;
};
BOOST_DESCRIBE_STRUCT(BuildingSaveData, (),
                      (PositionX, PositionY, BuildingDataGuid, LevelIndex, CurrentHP, BaseStats,
                       StatMultipliers, StatAdditive))

// The shared units or main ability of one placed building card.
struct SharedStatSaveData {
    std::string DataGuid;
    StatSaveMap BaseStats;
    StatSaveMap StatMultipliers;
    StatSaveMap StatAdditive;
};
BOOST_DESCRIBE_STRUCT(SharedStatSaveData, (), (DataGuid, BaseStats, StatMultipliers, StatAdditive))

struct ExpandedSlotSaveData {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
BOOST_DESCRIBE_STRUCT(ExpandedSlotSaveData, (), (X, Y))

struct PendingRewardSaveData {
    std::string InventoryItemGuid;
    std::int32_t Amount = 0;
    RarityType Rarity = RarityType::NONE;
};
BOOST_DESCRIBE_STRUCT(PendingRewardSaveData, (), (InventoryItemGuid, Amount, Rarity))

struct EndlessRunSaveData {
    bool IsEndlessRun = false;
    std::int32_t CycleIndex = 0;         // the weekly cycle the run belongs to
    std::int32_t BestWaveBeforeRun = 0;  // that cycle's best wave before this run
};
BOOST_DESCRIBE_STRUCT(EndlessRunSaveData, (), (IsEndlessRun, CycleIndex, BestWaveBeforeRun))

}  // namespace quorvane
