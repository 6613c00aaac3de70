/*
 * Keeps the held items in a guid-keyed map and routes adding, removing and setting through Change,
 * which computes the new amount, tells the item's watchers, then the inventory's, and marks the
 * save dirty. Load rebuilds the map in catalogue order, and Save writes it out in that same order.
 * Before the first Load the map is empty, so lookups give null and changes do nothing.
 */
#include "meta/economy/inventory_system.h"

#include "core/saves/saved_values.h"
#include "defs/items/inventory_item_data.h"
#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {

std::vector<std::unique_ptr<InventoryItem>> ToInventoryItemList(const Price& price) {
    std::vector<std::unique_ptr<InventoryItem>> items;
    for (const PriceData& line : price)
        items.push_back(ToInventoryItem(line));
    return items;
}

InventoryItem* InventorySystem::GetItem(std::string_view guid) const {
    const auto found = _items.find(std::string(guid));
    return found != _items.end() ? found->second.get() : nullptr;
}

bool InventorySystem::HasEnoughItems(const PriceData& price) const {
    const InventoryItem* held = price.Item() ? GetItem(price.Item()->Guid()) : nullptr;
    // A line without an item, or with one outside the catalogue, cannot be paid, even at an amount
    // of 0.
    return held != nullptr && held->Amount() >= price.amount;
}

bool InventorySystem::HasEnoughItems(const Price& price) const {
    // An empty price has no line that could fail, so it counts as covered.
    return std::all_of(price.begin(), price.end(),
                       [this](const PriceData& line) { return HasEnoughItems(line); });
}

// The held amount goes to next first and the argument second; each operation supplies only its
// rule for the new amount.
void InventorySystem::Change(std::string_view guid, int (*next)(int held, int amount), int amount) {
    InventoryItem* item = GetItem(guid);
    if (item == nullptr)
        return;
    item->SetAmount(next(item->Amount(), amount));
    OnItemAmountChanged(*item->InventoryItemData(), item->Amount());
    SetDirty();
}

void InventorySystem::AddAmount(std::string_view guid, int amount) {
    Change(
        guid, [](int held, int add) { return held + add; }, amount);
}

void InventorySystem::RemoveAmount(std::string_view guid, int amount) {
    Change(
        guid, [](int held, int remove) { return std::max(0, held - remove); }, amount);
}

void InventorySystem::RemoveAmount(const PriceData& line) {
    if (line.Item() != nullptr)
        RemoveAmount(line.Item()->Guid(), line.amount);
}

void InventorySystem::RemoveAmount(const Price& price) {
    for (const PriceData& line : price)
        RemoveAmount(line);
}

void InventorySystem::SetAmount(std::string_view guid, int amount) {
    Change(
        guid, [](int, int set) { return set; }, amount);
}

bool InventorySystem::Load(const InventoryCollection& catalogue, const InventorySave& save) {
    // A second load keeps the items already held, at their addresses and with their watchers; their new
    // amounts are told once every item is in place.
    OrderedMap<std::string, std::unique_ptr<InventoryItem>> held = std::move(_items);
    // A move need not leave the source empty, so the map is cleared before it is refilled.
    _items.clear();
    std::vector<std::pair<InventoryItem*, int>> reloaded;
    for (const auto& ref : catalogue.InventoryItems()) {
        const InventoryItemData* data = ref.Get();
        if (data == nullptr)
            continue;
        if (_items.count(data->Guid()) > 0)
            return false;
        const auto saved = save.Items.find(data->Guid());
        const int amount = saved != save.Items.end()
                               ? SavedAtLeast("The amount of " + data->Guid(), saved->second.Amount, 0)
                               : 0;
        auto kept = held.find(data->Guid());
        // The guid alone is not enough: an item is kept only if it still points at this very data
        // object. Otherwise a new item replaces it, and the old one is destroyed together with
        // held.
        if (kept != held.end() && kept->second->InventoryItemData() == data) {
            reloaded.emplace_back(kept->second.get(), amount);
            _items.emplace(data->Guid(), std::move(kept.value()));
        } else {
            _items.emplace(data->Guid(), std::make_unique<InventoryItem>(data, amount));
        }
    }
    // These writes go past Change, so they raise each kept item's own event but neither raise
    // OnItemAmountChanged nor set the dirty flag.
    for (const auto& [item, amount] : reloaded)
        item->SetAmount(amount);
    for (const auto& [guid, item] : save.Items)
        if (_items.count(guid) == 0)
            log::Warn("[InventorySystem] The saved item {} is not in the catalogue; its {} are dropped", guid,
                      item.Amount);
    return true;
}

InventorySave InventorySystem::Save() const {
    InventorySave save;
    for (const auto& [guid, item] : _items)
        save.Items.emplace(guid, InventoryItemSave{guid, item->Amount()});
    return save;
}

}  // namespace quorvane
