/*
 * Ties the expand item in the run's inventory to the opening of slots on the grid. Entering the
 * mode and opening a slot pass the same check, and item counts are read from the inventory on each
 * call, so the mode flag is the only state that changes here.
 */
#include "battle/board/grid_expand_system.h"

#include "battle/board/building_slot_grid.h"
#include "battle/board/grid_expand_config.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "core/sound/audio_service.h"
#include "defs/items/inventory_item_data.h"

namespace quorvane {

GridExpandSystem::GridExpandSystem(const GridExpandConfig& config,
                                   GameplayInventorySystem& gameplayInventorySystem,
                                   BuildingSlotGrid& buildingSlotGrid)
    : _config(config),
      _gameplayInventorySystem(gameplayInventorySystem),
      _buildingSlotGrid(buildingSlotGrid) {}

const InventoryItemData* GridExpandSystem::ExpandItemData() const {
    return _config.ExpandItemData();
}

bool GridExpandSystem::CanExpandSlot() const {
    const InventoryItemData* item = ExpandItemData();
    return item != nullptr && _gameplayInventorySystem.HasEnoughItems(item->Guid(), EXPAND_COST);
}

void GridExpandSystem::ActivateExpandMode() {
    if (!CanExpandSlot())
        return;
    // Flag and grid both switch before the event, so a listener finds them in step.
    _isExpandModeActive = true;
    _buildingSlotGrid.ActivateExpandMode();
    OnExpandModeChanged();
}

void GridExpandSystem::DeactivateExpandMode() {
    _isExpandModeActive = false;
    _buildingSlotGrid.DeactivateExpandMode();
    OnExpandModeChanged();
}

void GridExpandSystem::ExpandSlot(GridPosition position) {
    if (!CanExpandSlot())
        return;
    // The item is paid before the grid is asked, so the position must name a locked slot.
    _gameplayInventorySystem.RemoveAmount(ExpandItemData()->Guid(), EXPAND_COST);
    _buildingSlotGrid.ExpandSlot(position);
    if (_config.ExpandSfx())
        AudioService::PlaySfx(&*_config.ExpandSfx());
    // Asked again after paying: from two items, the first opening leaves one and the mode stays
    // on, the second leaves none and ends it.
    if (!CanExpandSlot())
        DeactivateExpandMode();
}

int GridExpandSystem::GetCurrentExpandItemCount() const {
    const InventoryItemData* item = ExpandItemData();
    if (item == nullptr)
        return 0;
    const InventoryItem* held = _gameplayInventorySystem.GetItem(item->Guid());
    return held != nullptr ? held->Amount() : 0;
}

bool GridExpandSystem::CanReceiveMoreExpandItems() const {
    // With 3 items and 4 locked slots one more is useful; with 4 and 4 it is not.
    return GetCurrentExpandItemCount() < _buildingSlotGrid.LockedSlotsCount();
}

}  // namespace quorvane
