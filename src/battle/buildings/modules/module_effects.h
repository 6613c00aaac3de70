#pragma once
// The battle's rules for each module kind, one overload per class: what applying it does to a standing
// building, with the unit card's level multiplier that only the flat unit-stat modules read, and whether
// it would change the building. Restoring is nothing for every kind whose whole effect lives in the saved
// stat layers; the kinds with state outside them restore it.

#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/effect_modules.h"
#include "defs/buildings/unit_stat_modules.h"

namespace quorvane {

class BuildingRuntime;

// Unit and building stats.
void ApplyModuleKind(const AddStatBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const AddStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const GlobalAddCurrentStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const MultiplyStatBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const MultiplyStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const GlobalAdjacentUnitsMultiplyStatUnitBuildingUpgradeModule& module,
                     BuildingRuntime& runtime, float levelMultiplier);
void ApplyModuleKind(const GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule& module,
                     BuildingRuntime& runtime, float levelMultiplier);
bool ModuleKindWouldHaveEffect(const AddStatBuildingUpgradeModule& module, BuildingRuntime& runtime);
bool ModuleKindWouldHaveEffect(const AddStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime);
bool ModuleKindWouldHaveEffect(const GlobalAddCurrentStatUnitBuildingUpgradeModule& module,
                               BuildingRuntime& runtime);
bool ModuleKindWouldHaveEffect(const MultiplyStatBuildingUpgradeModule& module, BuildingRuntime& runtime);
// The two neighbour-count kinds answer as their base does.
bool ModuleKindWouldHaveEffect(const MultiplyStatUnitBuildingUpgradeModule& module, BuildingRuntime& runtime);

// Abilities.
void ApplyModuleKind(const AddDebuffAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const AddStatAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const GlobalAddCurrentStatAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const MultiplyStatAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
bool ModuleKindWouldHaveEffect(const AddDebuffAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime);
bool ModuleKindWouldHaveEffect(const AddStatAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime);
bool ModuleKindWouldHaveEffect(const GlobalAddCurrentStatAbilityBuildingUpgradeModule& module,
                               BuildingRuntime& runtime);
bool ModuleKindWouldHaveEffect(const MultiplyStatAbilityBuildingUpgradeModule& module,
                               BuildingRuntime& runtime);
// The debuff list is no stat layer, so a resumed building appends the debuff again.
void RestoreModuleKind(const AddDebuffAbilityBuildingUpgradeModule& module, BuildingRuntime& runtime);

// Fight-start buffs, levels and random unit counts.
void ApplyModuleKind(const FightStartBuffBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const LevelUpBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
void ApplyModuleKind(const UnitsAmountRangeBuildingUpgradeModule& module, BuildingRuntime& runtime,
                     float levelMultiplier);
bool ModuleKindWouldHaveEffect(const FightStartBuffBuildingUpgradeModule& module, BuildingRuntime& runtime);
bool ModuleKindWouldHaveEffect(const LevelUpBuildingUpgradeModule& module, BuildingRuntime& runtime);
bool ModuleKindWouldHaveEffect(const UnitsAmountRangeBuildingUpgradeModule& module, BuildingRuntime& runtime);
// The buff registration is no stat layer, so a resumed building registers the buff again.
void RestoreModuleKind(const FightStartBuffBuildingUpgradeModule& module, BuildingRuntime& runtime);
// The range, without a roll: the saved count stays.
void RestoreModuleKind(const UnitsAmountRangeBuildingUpgradeModule& module, BuildingRuntime& runtime);

// A module of a class the battle has no rule for changes nothing.
inline void ApplyModuleKind(const BaseBuildingUpgradeModule&, BuildingRuntime&, float) {}
inline bool ModuleKindWouldHaveEffect(const BaseBuildingUpgradeModule&, BuildingRuntime&) {
    return true;
}
template <class Module>
void RestoreModuleKind(const Module&, BuildingRuntime&) {}

}  // namespace quorvane
