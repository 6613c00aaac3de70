/*
 * Finds a level-up price in two clamped steps, rarity to table and level to row. A card at its
 * maximum level therefore still gets the last row's price, so a caller has to compare the level
 * with GetMaxLevel to learn that no further level exists.
 */
#include "defs/cards/collectible_level_up.h"

#include <algorithm>

namespace quorvane {

const CollectibleLevelUpPrice& CollectibleLevelUpPrices::GetPrice(int level) const {
    // With 5 rows, level 7 reads row 4 and level -1 reads row 0; without rows the upper bound
    // would be -1, which std::clamp does not allow.
    return _priceByLevel[static_cast<std::size_t>(std::clamp(level, 0, Count() - 1))];
}

const CollectibleLevelUpPrices& CollectibleLevelUpCollection::GetLevelUpPrices(RarityType rarity) const {
    const int last = static_cast<int>(_priceByRarity.size()) - 1;
    return _priceByRarity[static_cast<std::size_t>(std::clamp(static_cast<int>(rarity), 0, last))];
}

Price CollectibleLevelUpCollection::GetPrice(RarityType rarity, int level,
                                             const InventoryItemData* material) const {
    const CollectibleLevelUpPrice& row = GetLevelUpPrices(rarity).GetPrice(level);
    Price price = row.Price();
    if (row.MaterialAmount() > 0)
        price.emplace_back(material, row.MaterialAmount());
    return price;
}

int CollectibleLevelUpCollection::GetMaterialPrice(RarityType rarity, int level) const {
    return GetLevelUpPrices(rarity).GetPrice(level).MaterialAmount();
}

}  // namespace quorvane
