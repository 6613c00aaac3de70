/*
 * Asks each building's stat-change display whether it is still busy and returns those that are, as
 * pointers borrowed from the buildings' nodes.
 */
#include "battle/buildings/building_stat_display_collector.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_views.h"
#include "engine/scene/node.h"

namespace quorvane {

std::vector<IBuildingStatChangeDisplay*> BuildingStatDisplayCollector::CollectDisplaysWithPendingChanges(
    const BuildingRepository& buildingRepository) {
    std::vector<IBuildingStatChangeDisplay*> displays;
    for (BaseBuilding* building : buildingRepository.Buildings()) {
        // Null for a building that carries no such view, which is then left out.
        auto* display = building->GetNode().GetComponentInChildren<IBuildingStatChangeDisplay>();
        if (display != nullptr && display->HasQueuedChanges())
            displays.push_back(display);
    }
    return displays;
}

}  // namespace quorvane
