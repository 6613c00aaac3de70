/*
 * Sells random upgrades for an item whose price climbs. Purchase runs CanPurchase first, then
 * takes the payment, applies the upgrade, raises the price and reports it, in that order.
 */
#include "battle/minigames/card_purchase/card_purchase_system.h"

#include "battle/minigames/card_purchase/card_purchase_config.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_source.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterCardPurchaseKinds(KindRegistry& kinds) {
    kinds.Register<CardPurchaseConfig>();
    kinds.AddFolder<CardPurchaseConfig>("minigames/card_purchase");
}

CardPurchaseSystem::CardPurchaseSystem(const CardPurchaseConfig& config, GameplayInventorySystem& inventory,
                                       GameplayUpgradesSystem& upgradesSystem)
    : _config(config),
      _inventory(inventory),
      _upgradesSystem(upgradesSystem),
      _currentPrice(config.InitialPrice()) {}

const InventoryItemData* CardPurchaseSystem::PriceItemData() const {
    return _config.PriceItemData();
}

bool CardPurchaseSystem::CanPurchase() const {
    const InventoryItemData* item = PriceItemData();
    // A config without a price item makes every purchase impossible, so Purchase can dereference
    // the item once this check has passed.
    return item != nullptr && _inventory.HasEnoughItems(item->Guid(), _currentPrice);
}

void CardPurchaseSystem::Purchase() {
    if (!CanPurchase())
        return;
    _inventory.RemoveAmount(PriceItemData()->Guid(), _currentPrice);
    _upgradesSystem.ApplyUpgrade(_upgradesSystem.GetRandomUpgrade(), UpgradeSource::CardPurchase);
    // The payment above used the old price: with a first price of 10 and a step of 5, purchases
    // cost 10, 15, then 20. Listeners get the raised price.
    _currentPrice += _config.PriceIncrement();
    OnPriceChanged(_currentPrice);
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::CardPurchaseConfig);
