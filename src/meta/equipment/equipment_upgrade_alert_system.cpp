/*
 * Keeps an upgrade flag on the equipped items and a count of the flags that are on. Two maps
 * mirror each other: one leads from an item to its subscribed price and connections, the other
 * from an inventory item to the equipment whose price names it. Equipping goes through Watch to
 * Reevaluate, which rebuilds both sides, while a changed amount only recomputes flags.
 */
#include "meta/equipment/equipment_upgrade_alert_system.h"

#include "meta/economy/inventory_system.h"
#include "meta/equipment/equipment_system.h"

#include <algorithm>

namespace quorvane {

void EquipmentUpgradeAlertSystem::Initialize() {
    _connections.Clear();
    _connections += _equipment.OnEquipped.Connect([this](const EquipmentItemPtr& item) { Watch(item); });
    _connections += _equipment.OnUnequipped.Connect([this](const EquipmentItemPtr& item) { Unwatch(item); });
    _equipmentListPerPrice.clear();
    _pricePerEquipment.clear();
    // Copied before watching, since Watch sets flags whose listeners may equip or unequip and so
    // change the map under the loop.
    std::vector<EquipmentItemPtr> equipped;
    for (const auto& [type, item] : _equipment.EquippedItems())
        equipped.push_back(item);
    for (const EquipmentItemPtr& item : equipped)
        Watch(item);
}

void EquipmentUpgradeAlertSystem::Watch(const EquipmentItemPtr& item) {
    // The level listener is stored in the item's own event, so it holds a weak pointer; a shared
    // one would let the item keep itself alive.
    Watched& watched = _pricePerEquipment[item.get()];
    // The item outlives its watch: the watch ends when it is unequipped, before a merge may release it.
    watched.levelChanged = item->OnLevelChanged.Connect([this, weak = std::weak_ptr(item)](EquipmentItem&) {
        if (const EquipmentItemPtr alive = weak.lock())
            Reevaluate(alive);
    });
    // Connected before Reevaluate, so that the flag set there already reaches the count.
    watched.counting = item->OnUpgradeStatusChanged.Connect([this](bool available) { Count(available); });
    Reevaluate(item);
}

void EquipmentUpgradeAlertSystem::Reevaluate(const EquipmentItemPtr& item) {
    UnsubscribeFromPrice(item);
    Price price = _equipment.GetLevelUpPrice(*item);
    for (const PriceData& line : price) {
        InventoryItem* inventoryItem = _inventory.GetItem(line.inventoryItemData.Guid());
        // There is no amount event to connect to, and null never becomes a key of the map.
        if (inventoryItem == nullptr)
            continue;
        auto watchers = _equipmentListPerPrice.find(inventoryItem);
        if (watchers == _equipmentListPerPrice.end()) {
            watchers = _equipmentListPerPrice.emplace(inventoryItem, Watchers{}).first;
            watchers.value().amountChanged = inventoryItem->OnAmountChanged.Connect(
                [this](InventoryItem& changed) { OnAmountChanged(changed); });
        }
        watchers.value().items.push_back(item);
    }
    // Moved only after the loop has read it. UnsubscribeFromPrice walks this stored copy, because
    // a price asked for after a level change could name other items.
    _pricePerEquipment[item.get()].price = std::move(price);
    item->SetUpgradeAvailable(_equipment.CanUpgrade(*item));
}

void EquipmentUpgradeAlertSystem::UnsubscribeFromPrice(const EquipmentItemPtr& item) {
    auto watched = _pricePerEquipment.find(item.get());
    if (watched == _pricePerEquipment.end())
        return;
    // Taken out of the entry before any flag listener runs, so a nested call finds no lines to
    // release again.
    const Price price = std::exchange(watched.value().price, {});
    for (const PriceData& line : price) {
        auto watchers = _equipmentListPerPrice.find(_inventory.GetItem(line.inventoryItemData.Guid()));
        if (watchers == _equipmentListPerPrice.end())
            continue;
        std::vector<EquipmentItemPtr>& items = watchers.value().items;
        // Removes one occurrence per line. If two lines name the same inventory item, the list
        // holds the equipment twice: the first pass leaves one, the second empties the list and
        // drops the entry.
        if (const auto it = std::find(items.begin(), items.end(), item); it != items.end())
            items.erase(it);
        if (items.empty())
            _equipmentListPerPrice.erase(watchers);
        // Last, since the flag's listeners may equip or unequip and so change the map.
        item->SetUpgradeAvailable(false);
    }
}

// Prices follow rarity and level, not amounts, so the subscriptions stay as they are.
void EquipmentUpgradeAlertSystem::OnAmountChanged(InventoryItem& inventoryItem) {
    auto watchers = _equipmentListPerPrice.find(&inventoryItem);
    if (watchers == _equipmentListPerPrice.end())
        return;
    const std::vector<EquipmentItemPtr> items = watchers->second.items;  // a flag's listeners may change it
    for (const EquipmentItemPtr& item : items)
        item->SetUpgradeAvailable(_equipment.CanUpgrade(*item));
}

// The price is dropped first, which clears the flag while the count still hears it.
void EquipmentUpgradeAlertSystem::Unwatch(const EquipmentItemPtr& item) {
    UnsubscribeFromPrice(item);
    _pricePerEquipment.erase(item.get());
}

// Relies on one call per real change of a flag. Going from 0 to 1 or from 1 to 0 raises the event;
// going from 1 to 2 does not.
void EquipmentUpgradeAlertSystem::Count(bool available) {
    const bool before = AlertUpgrade();
    _upgradeCount += available ? 1 : -1;
    if (AlertUpgrade() != before)
        OnAlertUpgradeChanged();
}

}  // namespace quorvane
