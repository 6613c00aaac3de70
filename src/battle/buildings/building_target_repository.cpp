/*
 * Keeps a list of targetable buildings in step with the repository's add and remove events and
 * answers enemies' searches from it. Destruction alone does not take a building off the list: the
 * search skips it through CanBeTargeted, and RestoreAllBuildings can still find it after the
 * fight.
 */
#include "battle/buildings/building_target_repository.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "defs/buildings/base_building_data.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane {

BuildingTargetRepository::BuildingTargetRepository(BuildingRepository& buildingRepository)
    : _buildingRepository(buildingRepository) {
    _connections += _buildingRepository.OnBuildingAdded.Connect(
        [this](BaseBuilding& building) { AddBuilding(building); });
    _connections += _buildingRepository.OnBuildingRemoved.Connect(
        [this](BaseBuilding& building) { RemoveBuilding(building); });
}

void BuildingTargetRepository::AddBuilding(BaseBuilding& building) {
    if (!building.IsConstructed() || !building.BuildingData().IsTargetable())
        return;
    // Keeps each building listed once, which is why RemoveBuilding can stop at the first match.
    if (std::find(_targetableBuildings.begin(), _targetableBuildings.end(), &building) !=
        _targetableBuildings.end())
        return;
    _targetableBuildings.push_back(&building);
}

void BuildingTargetRepository::RemoveBuilding(BaseBuilding& building) {
    const auto it = std::find(_targetableBuildings.begin(), _targetableBuildings.end(), &building);
    if (it != _targetableBuildings.end())
        _targetableBuildings.erase(it);
}

// Returns null when no listed building can be targeted. The starting distance of 0 is never
// compared, since a null closest accepts the first candidate. With distances 5, 3 and 3 the second
// building is returned, because an equal distance does not replace it.
IDamageable* BuildingTargetRepository::GetClosestBuilding(const glm::vec3& position) {
    BaseBuilding* closest = nullptr;
    float closestDistance = 0;
    for (BaseBuilding* building : _targetableBuildings) {
        if (!building->CanBeTargeted())
            continue;
        const float distance = glm::distance(position, building->GetNode().WorldPosition());
        if (closest == nullptr || distance < closestDistance) {
            closest = building;
            closestDistance = distance;
        }
    }
    return closest;
}

void BuildingTargetRepository::RestoreAllBuildings() {
    for (BaseBuilding* building : _targetableBuildings) {
        if (building->IsDestroyed())
            building->Restore();
        else
            building->HealthPoints().RestoreHealth(building->HealthPoints().MaxHealthPoints());
    }
}

}  // namespace quorvane
