/*
 * Presents the building repository through the tracker interface: its two events are raised again
 * with each building seen as a tracked building, and the list is converted on request, with no
 * copy kept here.
 */
#include "battle/buildings/tracked_building_repository.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"

namespace quorvane {

TrackedBuildingRepository::TrackedBuildingRepository(BuildingRepository& buildingRepository)
    : _buildingRepository(buildingRepository) {
    // The handlers use this object's events, so their connections are kept as its member.
    _connections +=
        buildingRepository.OnBuildingAdded.Connect([this](BaseBuilding& building) { _onAdded(building); });
    _connections += buildingRepository.OnBuildingRemoved.Connect(
        [this](BaseBuilding& building) { _onRemoved(building); });
}

std::vector<ITrackedBuilding*> TrackedBuildingRepository::Buildings() const {
    // A new list for each call, which later additions and removals do not change; the buildings
    // themselves are not owned by it.
    std::vector<ITrackedBuilding*> buildings;
    for (BaseBuilding* building : _buildingRepository.Buildings())
        buildings.push_back(building);
    return buildings;
}

}  // namespace quorvane
