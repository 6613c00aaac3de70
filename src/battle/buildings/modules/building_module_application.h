#pragma once
// What an upgrade module does to a building on the board, chosen by the module's class: applying it (a
// level-up, a card, a bonus, a rune), applying it grown by a unit card's level (a buff card), whether it
// would change the building at all, and restoring it on a resumed run. The saved stat layers already carry
// every stat change, so restoring makes again only what they do not carry: the debuffs an ability gained,
// the fight-start buffs a building holds and the range of a random units count.

#include "defs/buildings/building_upgrade_module.h"

namespace quorvane {

class BuildingRuntime;
class ModularBuildingLevelUp;

void ApplyModule(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime);
// Only the modules that scale with a card level read the multiplier; the rest apply as they are.
void ApplyScaled(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime, float levelMultiplier);
void RestoreModule(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime);
// False when applying it would change nothing: a missing ability, a full units count, a top level, a
// debuff or buff already held.
bool WouldHaveEffect(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime);

// Every module of the list, in order; empty entries are skipped.
void ApplyModules(const BuildingUpgradeModules& modules, BuildingRuntime& runtime);
// Whether at least one module of the list would change the building; false for an empty list.
bool AnyModuleWouldHaveEffect(const BuildingUpgradeModules& modules, BuildingRuntime& runtime);

// Every module of the level-up, in list order.
void ApplyLevelUp(const ModularBuildingLevelUp& levelUp, BuildingRuntime& runtime);
void RestoreLevelUp(const ModularBuildingLevelUp& levelUp, BuildingRuntime& runtime);

}  // namespace quorvane
