/*
 * Implements the temporary display override of items and the weighted picks of bundles, which rely
 * on shares stored beforehand.
 */
#include "defs/items/inventory_item_data.h"

#include "engine/platform/uniform_random.h"

namespace quorvane {

// Const because just the mutable override fields change; an empty icon keeps the authored one.
void InventoryItemData::SetDisplayOverride(std::optional<std::string> title, SpriteName icon) const {
    _titleOverride = std::move(title);
    _iconOverride = std::move(icon);
}

void InventoryItemData::ClearDisplayOverride() const {
    _titleOverride.reset();
    _iconOverride = {};
}

const InventoryItemData* InventoryItemBundleData::GetRandomItem() const {
    return PickItem(UniformRandom::Current().Value());
}

const InventoryItemData* InventoryItemBundleData::PickItem(float u) const {
    for (const InventoryItemWeightData& row : _items) {
        // With shares 0.5, 0.3 and 0.2, a draw of 0.6 leaves 0.1 after the first row and picks the
        // second.
        if (u < row.weightPercent)
            return row.item.Get();
        u -= row.weightPercent;
    }
    // Catches u = 1 and shares that round to less than 1.
    return _items.empty() ? nullptr : _items.back().item.Get();
}

void InventoryItemBundleData::RecalculateWeightPercents() {
    int sum = 0;
    for (const InventoryItemWeightData& row : _items)
        sum += row.weight;
    for (InventoryItemWeightData& row : _items)
        row.weightPercent = sum > 0 ? static_cast<float>(row.weight) / static_cast<float>(sum) : 0;
}

RarityType UnitCardRarityBundleData::GetRandomRarity() const {
    return PickRarity(_items, UniformRandom::Current().Value());
}

void UnitCardRarityBundleData::RecalculateWeightPercents() {
    // Qualified because the member of the same name would hide the free function.
    quorvane::RecalculateWeightPercents(_items);
}

}  // namespace quorvane
