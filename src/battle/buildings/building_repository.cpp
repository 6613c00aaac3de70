/*
 * Keeps one board's buildings in the order they were added, with narrower lists for towers and
 * ability-cast buildings, and announces additions and removals. The lists hold plain pointers and
 * own nothing, so a building has to be removed before it is destroyed.
 */
#include "battle/buildings/building_repository.h"

#include "battle/buildings/base_building.h"
#include "defs/buildings/base_building_data.h"

#include <algorithm>

namespace quorvane {
namespace {

// The constructed check comes first so that the card is not asked for too early. A building added
// before its construction lands in the general list only and raises no tower event.
bool IsOfType(const BaseBuilding& building, BuildingType type) {
    return building.IsConstructed() && building.BuildingData().BuildingType() == type;
}

// Takes off one entry at most: a building added twice is still listed once afterwards.
void RemoveFirst(std::vector<BaseBuilding*>& list, BaseBuilding& building) {
    const auto it = std::find(list.begin(), list.end(), &building);
    if (it != list.end())
        list.erase(it);
}

}  // namespace

void BuildingRepository::AddBuilding(BaseBuilding& building) {
    _buildings.push_back(&building);
    OnBuildingAdded(building);
    if (IsOfType(building, BuildingType::TOWER)) {
        _towerBuildings.push_back(&building);
        OnTowerBuildingAdded(building);
    } else if (IsOfType(building, BuildingType::ABILITY_CAST)) {
        _abilityCastBuildings.push_back(&building);
    }
}

void BuildingRepository::RemoveBuilding(BaseBuilding& building) {
    RemoveFirst(_buildings, building);
    // Listeners are told while a tower is gone from Buildings() but still in TowerBuildings().
    OnBuildingRemoved(building);
    if (IsOfType(building, BuildingType::TOWER)) {
        RemoveFirst(_towerBuildings, building);
        OnTowerBuildingRemoved(building);
    } else if (IsOfType(building, BuildingType::ABILITY_CAST)) {
        RemoveFirst(_abilityCastBuildings, building);
    }
}

void BuildingRepository::SetBuildingsDisplayState(BuildingState state) {
    // Over a copy, so a handler that changes the board cannot break the walk.
    const std::vector<BaseBuilding*> buildings = _buildings;
    for (BaseBuilding* building : buildings)
        building->SetBuildingState(state);
}

void BuildingRepository::SetAllLevelIndicatorsVisible(bool visible) {
    for (BaseBuilding* building : _buildings)
        building->SetLevelIndicatorVisible(visible);
}

void BuildingRepository::ResetAllTowerCooldowns() {
    for (BaseBuilding* building : _towerBuildings)
        building->ResetAbilityCooldown();
    for (BaseBuilding* building : _abilityCastBuildings)
        building->ResetAbilityCooldown();
}

}  // namespace quorvane
