#pragma once
// What a tutorial whose taught action costs something gives the player first: enough of each price line
// to pay once, straight into the inventory, without a reward display or an economy event.

#include "defs/items/price_data.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace quorvane {

class InventorySystem;

// Raises the held amount of the line's item to its price; a line already covered, or without an item, is
// left alone.
void TopUpPrice(InventorySystem& inventory, const PriceData& price);
void TopUpPriceList(InventorySystem& inventory, const Price& price);

// What the player lacks of the price: over its lines, what each asks beyond what is held.
int Shortfall(const InventorySystem& inventory, const Price& price);
// The price with the smallest shortfall, the earlier on a tie. A card that no longer levels has no price
// and is no candidate; none when no candidate is left.
std::optional<std::size_t> SmallestShortfall(const InventorySystem& inventory,
                                             const std::vector<Price>& prices);

// The top-up of the card upgrade tutorials: unless some card can already be levelled, the candidate
// closest to its level-up gets exactly what it lacks. Without a candidate nothing is added.
template <class TSystem, class TItem>
void TopUpClosestLevelUp(InventorySystem& inventory, const TSystem& system,
                         const std::vector<TItem*>& candidates, bool anyAffordable) {
    if (anyAffordable)
        return;
    std::vector<Price> prices;
    prices.reserve(candidates.size());
    for (const TItem* item : candidates)
        prices.push_back(item != nullptr ? system.GetLevelUpPriceList(*item) : Price{});
    if (const std::optional<std::size_t> chosen = SmallestShortfall(inventory, prices))
        TopUpPriceList(inventory, prices[*chosen]);
}

}  // namespace quorvane
