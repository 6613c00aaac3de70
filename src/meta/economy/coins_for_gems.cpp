/*
 * Turns a shortage of coins into a gem price and carries out the exchange. GetMissingCoins feeds
 * GetGemsPrice, whose result goes to CanBuy and Buy; no step stores anything, so the caller passes
 * the numbers along.
 */
#include "meta/economy/coins_for_gems.h"

#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"

namespace quorvane {

CoinsForGems::CoinsForGems(InventorySystem& inventory, RewardSystem& rewards, const InventoryItemData* coins,
                           const InventoryItemData* gems, int coinsPerGem)
    : _inventory(inventory), _rewards(rewards), _coins(coins), _gems(gems), _coinsPerGem(coinsPerGem) {}

int CoinsForGems::GetMissingCoins(const Price& price) const {
    int missing = 0;
    for (const PriceData& line : price) {
        const InventoryItem* held = line.Item() ? _inventory.GetItem(line.Item()->Guid()) : nullptr;
        const int shortfall = line.amount - (held ? held->Amount() : 0);
        if (shortfall <= 0)
            continue;
        // With 380 coins held, a 500-coin line adds 120; a short line of another item makes the
        // whole answer 0, since coins would not complete that price.
        if (line.Item() != _coins)
            return 0;
        missing += shortfall;
    }
    return missing;
}

int CoinsForGems::GetGemsPrice(int missingCoins) const {
    // At 100 coins per gem, 120 missing coins give (120 + 99) / 100 = 2 gems, which buy 200 coins.
    // A rate of 0 or less gives 0 instead of dividing by it.
    return _coinsPerGem > 0 ? (missingCoins + _coinsPerGem - 1) / _coinsPerGem : 0;
}

bool CoinsForGems::CanBuy(int gemsPrice) const {
    return _gems != nullptr && _inventory.HasEnoughItems(PriceData(_gems, gemsPrice));
}

bool CoinsForGems::Buy(int gemsPrice, const std::string& placement, RewardDisplayMode mode) {
    if (!CanBuy(gemsPrice))
        return false;
    const PriceData spent(_gems, gemsPrice);
    _inventory.RemoveAmount(spent);
    _rewards.ClaimReward({std::make_shared<Reward>(_coins, gemsPrice * _coinsPerGem)}, mode,
                         EconomyEvent{"coins_for_gems", placement, {spent}});
    return true;
}

}  // namespace quorvane
