#include "battle/buildings/kinds/building_units_holder.h"

#include "battle/buildings/building_runtime.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/units/base_unit.h"

namespace quorvane {

bool BuildingUnitsHolder::HasUnits() const {
    for (const Handle<BaseUnit>& unit : _units)
        if (unit)
            return true;
    return false;
}

std::vector<BaseUnit*> BuildingUnitsHolder::Units() const {
    std::vector<BaseUnit*> units;
    for (const Handle<BaseUnit>& unit : _units)
        if (BaseUnit* living = unit.Get())
            units.push_back(living);
    return units;
}

void BuildingUnitsHolder::SpawnUnits(BuildingRuntime& runtime, const glm::vec3& buildingWorldPosition) {
    SharedUnit* sharedUnit = runtime.SharedUnit();
    if (sharedUnit == nullptr)
        return;
    for (BaseUnit* unit : _unitSpawner.SpawnUnitsForBuilding(*sharedUnit, buildingWorldPosition)) {
        unit->SetBuildingRuntime(&runtime);
        _units.emplace_back(unit);
    }
}

void BuildingUnitsHolder::DespawnUnits() {
    if (_units.empty())
        return;
    const std::vector<BaseUnit*> units = Units();
    _units.clear();
    BuildingUnitSpawner::DespawnAliveUnits(units);
}

}  // namespace quorvane
