#pragma once
// What an upgrade module does to a building on the board, chosen by the module's class: applying it (a
// level-up, a card, a bonus) and restoring it on a resumed run, where the saved stats already carry what
// it changed and only what they do not carry is made again.
//
// For now only the entry points the building runtime calls; the module rules fill them in, and until
// then no module changes anything.

namespace quorvane {

class BaseBuildingUpgradeModule;
class BuildingRuntime;
class ModularBuildingLevelUp;

void ApplyModule(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime);
void RestoreModule(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime);

// Every module of the level-up, in list order.
void ApplyLevelUp(const ModularBuildingLevelUp& levelUp, BuildingRuntime& runtime);
void RestoreLevelUp(const ModularBuildingLevelUp& levelUp, BuildingRuntime& runtime);

}  // namespace quorvane
