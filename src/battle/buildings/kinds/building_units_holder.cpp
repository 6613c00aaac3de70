/*
 * Keeps a list of unit handles that spawning fills and despawning empties. Everything done to the
 * whole squad goes through Units(), which turns the handles into pointers to those still in their
 * life, so the callers below need no check for units that are gone.
 */
#include "battle/buildings/kinds/building_units_holder.h"

#include "battle/abilities/ability.h"
#include "battle/buildings/building_runtime.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/units/base_unit.h"
#include "battle/units/looks/skin_2d.h"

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
    // Tagging and listing happen per spawned unit, and earlier entries stay, so two calls in a row
    // leave both squads in the list.
    for (BaseUnit* unit : _unitSpawner.SpawnUnitsForBuilding(*sharedUnit, buildingWorldPosition)) {
        unit->SetBuildingRuntime(&runtime);
        _units.emplace_back(unit);
    }
}

void BuildingUnitsHolder::DespawnUnits() {
    if (_units.empty())
        return;
    // The living units are collected first because clearing drops the handles. The list is emptied
    // before the units are sent back, so anything that asks the squad during the despawn already
    // finds it empty.
    const std::vector<BaseUnit*> units = Units();
    _units.clear();
    BuildingUnitSpawner::DespawnAliveUnits(units);
}

void BuildingUnitsHolder::SetSecondaryAbilitiesActive(bool active) const {
    for (BaseUnit* unit : Units())
        if (Ability* secondary = unit->SecondaryAbility())
            secondary->SetActive(active);
}

void BuildingUnitsHolder::SetSkinsActiveState(bool isActive) const {
    for (BaseUnit* unit : Units())
        if (Skin2D* skin = unit->Skin())
            skin->SetActiveState(isActive);
}

}  // namespace quorvane
