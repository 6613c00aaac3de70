#pragma once
// What a running fight-start buff does to its building: a share of the base of each listed stat of its
// units and of its targeted ability, on the buff layer that no save holds, taken away again when the buff
// ends. The building's own stat block is never buffed.

namespace quorvane {

class BuildingRuntime;
class FightStartBuffBuildingUpgradeModule;

void ApplyBuff(const FightStartBuffBuildingUpgradeModule& buff, BuildingRuntime& runtime);
void RevertBuff(const FightStartBuffBuildingUpgradeModule& buff, BuildingRuntime& runtime);

}  // namespace quorvane
