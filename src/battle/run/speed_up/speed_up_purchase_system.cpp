/*
 * Joins two sources of the unlock: a flag for the current stage and the held amount of the
 * unlimited item, read from the inventory on each query so that no copy can go stale. The event
 * follows the flag alone.
 */
#include "battle/run/speed_up/speed_up_purchase_system.h"

#include "battle/run/speed_up/speed_up_config.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"

namespace quorvane {

SpeedUpPurchaseSystem::SpeedUpPurchaseSystem(const SpeedUpConfig& speedUpConfig,
                                             InventorySystem& inventorySystem)
    : _speedUpConfig(speedUpConfig), _inventorySystem(inventorySystem) {}

bool SpeedUpPurchaseSystem::HasUnlimitedSpeedUp() const {
    const InventoryItemData* item = _speedUpConfig.UnlimitedSpeedUpItemData();
    if (item == nullptr)
        return false;
    const InventoryItem* held = _inventorySystem.GetItem(item->Guid());
    // An inventory entry with amount 0 counts as not held.
    return held != nullptr && held->Amount() > 0;
}

void SpeedUpPurchaseSystem::SetUnlocked(bool unlocked) {
    if (_isUnlockedForCurrentStage == unlocked)
        return;
    _isUnlockedForCurrentStage = unlocked;
    OnUnlockedStatusChanged();
}

void SpeedUpPurchaseSystem::ResetForNewStage() {
    // While the item is held the flag is left as it is, set or not.
    if (HasUnlimitedSpeedUp() || !_isUnlockedForCurrentStage)
        return;
    _isUnlockedForCurrentStage = false;
    OnUnlockedStatusChanged();
}

}  // namespace quorvane
