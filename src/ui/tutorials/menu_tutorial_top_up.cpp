#include "ui/tutorials/menu_tutorial_top_up.h"

#include "defs/items/inventory_item_data.h"
#include "defs/items/price_data.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"

namespace quorvane {

void TopUpPrice(InventorySystem& inventory, const PriceData& price) {
    const InventoryItemData* item = price.inventoryItemData.Get();
    if (item == nullptr)
        return;
    const InventoryItem* held = inventory.GetItem(item->Guid());
    const int amount = held != nullptr ? held->Amount() : 0;
    if (amount < price.amount)
        inventory.AddAmount(item->Guid(), price.amount - amount);
}

}  // namespace quorvane
