/*
 * Converts the amount of one inventory item into whole bonus stacks and applies the modules once
 * per stack through the ledger. The inventory reports changes to any item, so the handler filters
 * by guid before it recalculates. Recalculate moves the stats only when the number of stacks
 * differs, and RestoreCount takes the current number over as already applied.
 */
#include "battle/buildings/bonuses/inventory_resource_bonus_tracker.h"

#include "battle/run/inventory/gameplay_inventory_system.h"
#include "defs/items/inventory_item_data.h"

namespace quorvane {

InventoryResourceBonusTracker::InventoryResourceBonusTracker(const BuildingUpgradeModules& bonusModules,
                                                             BuildingRuntime& runtime,
                                                             GameplayInventorySystem& inventory,
                                                             const InventoryItemData* item,
                                                             int amountPerIncrease)
    : _bonusModules(bonusModules),
      _inventorySystem(inventory),
      _trackedItemGuid(item != nullptr ? item->Guid() : std::string()),
      _amountPerIncrease(amountPerIncrease),
      _ledger(runtime) {
    _inventoryConnection = inventory.OnItemAmountChanged.Connect(
        [this](InventoryItem& changed) { HandleItemAmountChanged(changed); });
}

// Items are matched by guid rather than by address. Changes before the tracker is live are dropped
// without loss, since the first Recalculate or RestoreCount reads the full amount anyway.
void InventoryResourceBonusTracker::HandleItemAmountChanged(const InventoryItem& item) {
    if (_isLive && item.InventoryItemData() != nullptr &&
        item.InventoryItemData()->Guid() == _trackedItemGuid)
        Recalculate();
}

void InventoryResourceBonusTracker::Recalculate() {
    _isLive = true;
    const int stacks = CalculateBonusStacks();
    // A change within a stack ends here: at 10 per increase, going from 20 to 25 items stays at 2
    // stacks.
    if (stacks == _currentBonusStacks)
        return;
    _currentBonusStacks = stacks;
    _ledger.ApplyDeltaModifiers(_bonusModules, static_cast<float>(stacks));
    OnBonusStacksChanged(stacks);
}

void InventoryResourceBonusTracker::RestoreCount() {
    _isLive = true;
    _currentBonusStacks = CalculateBonusStacks();
    _ledger.SyncAppliedValues(_bonusModules, static_cast<float>(_currentBonusStacks));
}

int InventoryResourceBonusTracker::CalculateBonusStacks() const {
    // A tracker built without an item has an empty guid and skips the lookup, which leaves it at 0
    // stacks.
    const InventoryItem* item =
        _trackedItemGuid.empty() ? nullptr : _inventorySystem.GetItem(_trackedItemGuid);
    if (item == nullptr || _amountPerIncrease == 0)
        return 0;
    // Integer division drops the remainder: at 10 per increase, 25 items give 2 stacks and 19 give
    // 1. The zero check above keeps this from dividing by 0.
    return item->Amount() / _amountPerIncrease;
}

}  // namespace quorvane
