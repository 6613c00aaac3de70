/*
 * Pays out the resource buildings in turn, one grant per level, with a wait after each grant, the
 * last included. Every grant both calls the building's own GrantResource and adds the card's item
 * to the inventory.
 */
#include "battle/buildings/processing/resource_building_processor.h"

#include "battle/buildings/building_repository.h"
#include "battle/buildings/kinds/resource_building.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "defs/buildings/building_data.h"
#include "defs/items/inventory_item_data.h"

namespace quorvane {

void ResourceBuildingProcessor::ProcessResources(std::function<void()> onComplete) {
    Begin(std::move(onComplete));
    _buildings.clear();
    for (BaseBuilding* building : _buildingRepository.Buildings())
        if (auto* resource = dynamic_cast<ResourceBuilding*>(building))
            _buildings.push_back(resource);
    if (_buildings.empty()) {
        Complete();
        return;
    }
    Grant(0, 0);
}

void ResourceBuildingProcessor::Grant(std::size_t index, int grant) {
    ResourceBuilding& building = *_buildings[index];
    building.GrantResource();
    const auto* data = dynamic_cast<const ResourceBuildingData*>(&building.BuildingData());
    // A card without an item adds nothing to the inventory, yet its grants and waits still run.
    if (data != nullptr && data->InventoryItemData() != nullptr)
        _inventorySystem.AddAmount(data->InventoryItemData()->Guid(), data->Amount());
    // Each grant pays the full amount: with an Amount of 5 and a LevelIndex of 2, grants 0, 1 and
    // 2 add 15 in all.
    if (grant < building.Runtime().LevelIndex())
        Wait(RESOURCE_APPLICATION_DELAY, [this, index, grant] { Grant(index, grant + 1); });
    else
        Wait(RESOURCE_APPLICATION_DELAY, [this, index] {
            if (index + 1 < _buildings.size())
                Grant(index + 1, 0);
            else
                Complete();
        });
}

}  // namespace quorvane
