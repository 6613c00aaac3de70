/*
 * Sets or clears display overrides on the item data itself, skipping entries without an item, and
 * looks up pack amounts by chest.
 */
#include "meta/economy/unit_card_cohort_config.h"

namespace quorvane {

void InventoryItemDisplayOverride::Apply() const {
    if (const InventoryItemData* item = Item())
        item->SetDisplayOverride(_title, _icon);
}

void InventoryItemDisplayOverride::Clear() const {
    if (const InventoryItemData* item = Item())
        item->ClearDisplayOverride();
}

std::optional<int> UnitCardCohortConfig::TryGetAdsCardPackAmount(const ChestData& chestData) const {
    // Chests are compared by address, not by guid, and the first matching row wins.
    for (const ChestDataAmount& row : _adsCardPackAmounts)
        if (row.data.Get() == &chestData)
            return row.amount;
    return std::nullopt;
}

}  // namespace quorvane
