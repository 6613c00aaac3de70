#pragma once
// What card-pack cohort A changes of the economy: items shown under another title and icon while the
// cohort is active, and the number of packs a chest's video purchase opens. The card collection adds
// its own cohort rules to this record as it lands.

#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// An item's title and icon for the cohort; an empty title is still a title.
class InventoryItemDisplayOverride {
  public:
    const InventoryItemData* Item() const { return _item.Get(); }
    const SpriteName& Icon() const { return _icon; }
    const std::string& Title() const { return _title; }

    void Apply() const;
    void Clear() const;

  private:
    Ref<InventoryItemData> _item;
    SpriteName _icon;
    std::string _title;
    BOOST_DESCRIBE_CLASS(InventoryItemDisplayOverride, (), (), (), (_item, _icon, _title))
};

class UnitCardCohortConfig {
  public:
    const std::vector<InventoryItemDisplayOverride>& InventoryDisplayOverrides() const {
        return _inventoryDisplayOverrides;
    }
    // The packs that the chest's video purchase opens for the cohort, when a row names the chest.
    std::optional<int> TryGetAdsCardPackAmount(const ChestData& chestData) const;

  private:
    std::string _guid;
    std::vector<InventoryItemDisplayOverride> _inventoryDisplayOverrides;
    std::vector<ChestDataAmount> _adsCardPackAmounts;
    BOOST_DESCRIBE_CLASS(UnitCardCohortConfig, (), (), (),
                         (_guid, _inventoryDisplayOverrides, _adsCardPackAmounts))
};

}  // namespace quorvane
