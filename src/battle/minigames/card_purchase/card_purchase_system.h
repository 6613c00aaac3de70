#pragma once
// Buys one random in-run upgrade for the run's price item and applies it at once as a purchase, which
// leaves the upgrade pool's bookkeeping alone. Every purchase raises the price by the authored step for
// the rest of the battle scene; a resumed run starts from the first price again.

#include "engine/base/event.h"

namespace quorvane {

class CardPurchaseConfig;
class GameplayInventorySystem;
class GameplayUpgradesSystem;
class InventoryItemData;

class CardPurchaseSystem {
  public:
    CardPurchaseSystem(const CardPurchaseConfig& config, GameplayInventorySystem& inventory,
                       GameplayUpgradesSystem& upgradesSystem);
    CardPurchaseSystem(const CardPurchaseSystem&) = delete;
    CardPurchaseSystem& operator=(const CardPurchaseSystem&) = delete;

    // With the new price, after every purchase.
    Event<int> OnPriceChanged;

    int CurrentPrice() const { return _currentPrice; }
    const InventoryItemData* PriceItemData() const;
    bool CanPurchase() const;
    // Nothing when the price cannot be paid.
    void Purchase();

  private:
    const CardPurchaseConfig& _config;
    GameplayInventorySystem& _inventory;
    GameplayUpgradesSystem& _upgradesSystem;
    int _currentPrice;
};

}  // namespace quorvane
