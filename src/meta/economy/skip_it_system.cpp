/*
 * Reads and spends tokens straight from the inventory and keeps no count of its own, so the
 * inventory's change event is what drives OnAmountChanged.
 */
#include "meta/economy/skip_it_system.h"

#include "meta/economy/inventory_system.h"

#include <algorithm>

namespace quorvane {

SkipItSystem::SkipItSystem(const InventoryItemData* skipItItem, InventorySystem& inventory)
    : _item(skipItItem), _inventory(inventory) {
    _inventoryChanged = _inventory.OnItemAmountChanged.Connect([this](const InventoryItemData& item, int) {
        if (_item != nullptr && item.Guid() == _item->Guid())
            OnAmountChanged();
    });
}

int SkipItSystem::Amount() const {
    const InventoryItem* held = _item ? _inventory.GetItem(_item->Guid()) : nullptr;
    return held ? held->Amount() : 0;
}

bool SkipItSystem::TryConsume() {
    if (Amount() <= 0)
        return false;
    // A positive amount also proves that _item is set, so no null check is needed here.
    _inventory.RemoveAmount(_item->Guid(), Cost);
    OnSkipItUsed();
    return true;
}

void SkipItSystem::SetAmount(int amount) {
    if (_item != nullptr)
        _inventory.SetAmount(_item->Guid(), std::max(0, amount));
}

}  // namespace quorvane
