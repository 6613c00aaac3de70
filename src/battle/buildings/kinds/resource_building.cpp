/*
 * Ties a resource card to its building and plays the grant on it. Construct keeps only a pointer
 * to the card, and GrantResource reads the item and amount through it, so the card has to outlive
 * the building and Construct has to come first.
 */
#include "battle/buildings/kinds/resource_building.h"

#include "battle/buildings/building_views.h"
#include "battle/units/looks/skin_2d.h"
#include "core/sound/audio_service.h"
#include "defs/buildings/building_data.h"
#include "defs/items/inventory_item_data.h"

namespace quorvane {

void ResourceBuilding::Construct(const quorvane::ResourceBuildingData& data,
                                 std::unique_ptr<BuildingRuntime> runtime) {
    _resourceBuildingData = &data;
    BaseBuilding::Construct(data, std::move(runtime));
    InitializeStatChangeDisplay();
}

void ResourceBuilding::GrantResource() {
    ShowPopAnimation();
    if (Skin2D* skin = Skin())
        skin->Flash();
    if (_grantSound)
        AudioService::PlaySfx(&*_grantSound);
    // A card without an item still queues its line, with an empty title beside the amount.
    const InventoryItemData* item = _resourceBuildingData->InventoryItemData();
    if (IBuildingStatChangeDisplay* display = StatChangeDisplay())
        display->QueueResourceChange(item != nullptr ? item->Title() : std::string(),
                                     _resourceBuildingData->Amount());
}

}  // namespace quorvane
