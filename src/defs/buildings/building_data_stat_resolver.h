#pragma once
// What a building card's authored data says about the building it would place, before that building
// exists: its unit, its stat map, its abilities and their stats. A building's main ability takes its
// damage and healing from its owner's stats, so those two ability stats are read from the unit or tower.

#include "defs/abilities/ability_types.h"
#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"

#include <utility>

namespace quorvane {

class AbilityData;
class BaseBuildingData;
class UnitData;

struct BuildingDataStatResolver {
    // The unit of a unit-spawn or graveyard card; null for any other card or none.
    static const UnitData* GetUnitData(const BaseBuildingData* card);
    // The spawn unit's stats for unit-spawn and graveyard cards, the tower's for tower and ability-cast
    // cards; null otherwise or when that reference is empty.
    static const OrderedMap<UnitStatType, float>* GetUnitStats(const BaseBuildingData* card);
    // 0 when the stat or the map is missing.
    static float GetUnitStat(const BaseBuildingData* card, UnitStatType stat);
    // With a spawn unit its main, secondary or death ability; without one a tower's or caster's main
    // ability for MAIN only; null otherwise.
    static const AbilityData* GetAbilityData(const BaseBuildingData* card, AbilityTargetType target);
    static float GetAbilityStat(const BaseBuildingData* card, AbilityTargetType target, AbilityStatType stat);
    // The owner's stat that stands in for a main ability's DAMAGE or HEAL_AMOUNT; (false, 0) otherwise.
    static std::pair<bool, float> TryGetUnitDerivedAbilityStat(const BaseBuildingData* card,
                                                               AbilityTargetType target,
                                                               AbilityStatType stat);
};

}  // namespace quorvane
