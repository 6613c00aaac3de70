/*
 * Holds one item object per guid and passes each item's change event on as the system's own. All
 * writes go through the item's SetAmount, so adding, removing and restoring reach listeners by the
 * same path. The set of items is fixed in the constructor; later calls change amounts only.
 */
#include "battle/run/inventory/gameplay_inventory_system.h"

#include "defs/items/gameplay_inventory_collection.h"

#include <algorithm>

namespace quorvane {

GameplayInventorySystem::GameplayInventorySystem(const GameplayInventoryCollection& collection) {
    for (const Ref<InventoryItemData>& data : collection.InventoryItems()) {
        // Empty references are skipped, and of two entries with the same guid the first one
        // counts.
        if (!data || _items.contains(data->Guid()))
            continue;
        auto item = std::make_unique<InventoryItem>(data.Get(), 0);
        _connections +=
            item->OnAmountChanged.Connect([this](InventoryItem& changed) { HandleAmountChanged(changed); });
        _items.emplace(data->Guid(), std::move(item));
    }
}

void GameplayInventorySystem::HandleAmountChanged(InventoryItem& item) {
    OnItemAmountChanged(item);
}

InventoryItem* GameplayInventorySystem::GetItem(const std::string& guid) const {
    const auto found = _items.find(guid);
    return found == _items.end() ? nullptr : found->second.get();
}

// An unknown guid gives false even when the amount asked for is 0.
bool GameplayInventorySystem::HasEnoughItems(const std::string& guid, int amount) const {
    const InventoryItem* item = GetItem(guid);
    return item && item->Amount() >= amount;
}

void GameplayInventorySystem::AddAmount(const std::string& guid, int amount) {
    if (InventoryItem* item = GetItem(guid))
        item->SetAmount(item->Amount() + amount);
}

// Removing more than is held empties the item: with 3 held, removing 5 sets max(0, -2) = 0.
void GameplayInventorySystem::RemoveAmount(const std::string& guid, int amount) {
    if (InventoryItem* item = GetItem(guid))
        item->SetAmount(std::max(0, item->Amount() - amount));
}

void GameplayInventorySystem::SetAmount(const std::string& guid, int amount) {
    if (InventoryItem* item = GetItem(guid))
        item->SetAmount(amount);
}

OrderedMap<std::string, std::int32_t> GameplayInventorySystem::GetAllItemAmounts() const {
    OrderedMap<std::string, std::int32_t> amounts;
    for (const auto& [guid, item] : _items)
        amounts.emplace(guid, item->Amount());
    return amounts;
}

// Items that the saved amounts do not name keep their current amount, and saved guids outside the
// collection are dropped by SetAmount.
void GameplayInventorySystem::RestoreProgress(const OrderedMap<std::string, std::int32_t>& amounts) {
    for (const auto& [guid, amount] : amounts)
        SetAmount(guid, amount);
}

}  // namespace quorvane
