/*
 * Works out what the inventory lacks of a price and adds just that. Topping up and summing a
 * shortfall both compare a price line with the held amount, where an item without an inventory
 * entry counts as 0. The choice among several prices compares those sums.
 */
#include "ui/tutorials/menu_tutorial_top_up.h"

#include "defs/items/inventory_item_data.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"

#include <algorithm>

namespace quorvane {
namespace {

int HeldAmount(const InventorySystem& inventory, const InventoryItemData& item) {
    const InventoryItem* held = inventory.GetItem(item.Guid());
    return held != nullptr ? held->Amount() : 0;
}

}  // namespace

void TopUpPrice(InventorySystem& inventory, const PriceData& price) {
    const InventoryItemData* item = price.inventoryItemData.Get();
    if (item == nullptr)
        return;
    const int amount = HeldAmount(inventory, *item);
    // With 3 held and a price of 10 this adds 7; with 12 held it adds nothing.
    if (amount < price.amount)
        inventory.AddAmount(item->Guid(), price.amount - amount);
}

void TopUpPriceList(InventorySystem& inventory, const Price& price) {
    for (const PriceData& line : price)
        TopUpPrice(inventory, line);
}

int Shortfall(const InventorySystem& inventory, const Price& price) {
    int shortfall = 0;
    // A surplus on one line does not offset another: lacking 5 of one item while holding 20 too
    // many of a second still gives 5.
    for (const PriceData& line : price)
        if (const InventoryItemData* item = line.inventoryItemData.Get())
            shortfall += std::max(0, line.amount - HeldAmount(inventory, *item));
    return shortfall;
}

std::optional<std::size_t> SmallestShortfall(const InventorySystem& inventory,
                                             const std::vector<Price>& prices) {
    std::optional<std::size_t> chosen;
    int smallest = 0;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (prices[i].empty())
            continue;
        const int shortfall = Shortfall(inventory, prices[i]);
        // The strict comparison keeps the earlier price: shortfalls of 4, 2 and 2 give index 1.
        if (!chosen || shortfall < smallest) {
            chosen = i;
            smallest = shortfall;
        }
    }
    return chosen;
}

}  // namespace quorvane
