#pragma once
// One line of a price: an item and how many. A price is a list of lines, affordable when every line is;
// the same lists are what an economy event reports as spent.

#include "defs/items/inventory_item_data.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

struct PriceData {
    Ref<InventoryItemData> inventoryItemData;
    int amount = 0;

    PriceData() = default;
    PriceData(const InventoryItemData* item, int count) : amount(count) {
        if (item != nullptr) {
            inventoryItemData.SetGuid(item->Guid());
            inventoryItemData.SetTarget(item);
        }
    }
    const InventoryItemData* Item() const { return inventoryItemData.Get(); }
};
BOOST_DESCRIBE_STRUCT(PriceData, (), (inventoryItemData, amount))

using Price = std::vector<PriceData>;

}  // namespace quorvane
