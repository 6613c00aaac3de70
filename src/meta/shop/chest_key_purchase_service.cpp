/*
 * Turns the whole stock of a chest's key item into one chest opening. The key count is read once
 * and then drives the removal, the opened amount and the price in the economy event, so those
 * three agree. The keys leave the inventory and the purchase is counted before the navigation is
 * asked to open anything.
 */
#include "meta/shop/chest_key_purchase_service.h"

#include "core/analytics/vantor_analytics_events.h"
#include "defs/items/purchase_data.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_host.h"

namespace quorvane {

int ChestKeyPurchaseService::GetKeysOwned(const PurchaseData& keyPurchase) const {
    const InventoryItemData* key = keyPurchase.PriceItemData();
    if (key == nullptr)
        return 0;
    const InventoryItem* item = _inventorySystem.GetItem(key->Guid());
    return item != nullptr ? item->Amount() : 0;
}

void ChestKeyPurchaseService::OpenChestsWithAllKeys(const ChestData& chest, const PurchaseData& keyPurchase) {
    const int keys = GetKeysOwned(keyPurchase);
    if (keys <= 0)
        return;
    // Cannot be null here, because GetKeysOwned gives 0 without a price item and the check above
    // has already returned.
    const InventoryItemData* key = keyPurchase.PriceItemData();
    _analytics.TrackMonetisationClick(keyPurchase.PurchaseName(), "economy");
    _inventorySystem.RemoveAmount(key->Guid(), keys);
    _purchaseCountsTracker.RegisterPurchase(keyPurchase);
    ChestPurchaseHolder holder;
    holder.chest = &chest;
    holder.amount = keys;
    holder.economyEvent =
        EconomyEvent{std::string(TRANSACTION_NAME), keyPurchase.PurchaseName(), Price{PriceData(key, keys)}};
    _navigation.OpenChest(holder);
}

}  // namespace quorvane
