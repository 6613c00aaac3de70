#pragma once
// What the processing-phase and devour passes do with a building's unique bonus: find it by type, apply
// each of its modules that would change the building, and show that the building was improved (its
// slot's upgrade feedback and the bonus's sound).

#include "defs/buildings/building_types.h"

namespace quorvane {

class BaseBuilding;
class BuildingRuntime;
class BuildingSlotGrid;
class UniqueBonusHolder;

// The building's bonus when it is of that type and present (a type and at least one module).
const UniqueBonusHolder* BonusOfType(const BaseBuilding& building, UniqueBonusType type);
// Whether any module was applied.
bool ApplyBonusModulesWithEffect(const UniqueBonusHolder& bonus, BuildingRuntime& runtime);
void ShowBonusApplied(BaseBuilding& building, const UniqueBonusHolder& bonus, BuildingSlotGrid& grid);

}  // namespace quorvane
