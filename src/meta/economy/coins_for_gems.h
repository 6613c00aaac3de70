#pragma once
// Buying the coins a price lacks with gems: the rule behind the "not enough coins" popup, kept out of the
// view so that the economy simulator buys the same way. It applies only when coins alone are short.

#include "defs/items/price_data.h"
#include "defs/items/purchase_data.h"

#include <string>

namespace quorvane {

class InventorySystem;
class RewardSystem;

class CoinsForGems {
  public:
    static constexpr int DefaultCoinsPerGem = 100;

    CoinsForGems(InventorySystem& inventory, RewardSystem& rewards, const InventoryItemData* coins,
                 const InventoryItemData* gems, int coinsPerGem = DefaultCoinsPerGem);

    // The coins short over every short line; 0 as soon as a short line is for anything but coins.
    int GetMissingCoins(const Price& price) const;
    const InventoryItemData* Coins() const { return _coins; }
    const InventoryItemData* Gems() const { return _gems; }
    bool CanOpen(const Price& price) const { return GetMissingCoins(price) > 0; }
    // Rounded up, so the coins bought can exceed the coins missing.
    int GetGemsPrice(int missingCoins) const;
    // Whether the gems cover it now; the popup offers the shop otherwise.
    bool CanBuy(int gemsPrice) const;
    // Pays the gems and grants gems x coins-per-gem coins, reported as "coins_for_gems" at the placement;
    // false, changing nothing, when the gems no longer suffice.
    bool Buy(int gemsPrice, const std::string& placement,
             RewardDisplayMode mode = RewardDisplayMode::FLOATING);

  private:
    InventorySystem& _inventory;
    RewardSystem& _rewards;
    const InventoryItemData* _coins;
    const InventoryItemData* _gems;
    int _coinsPerGem;
};

}  // namespace quorvane
