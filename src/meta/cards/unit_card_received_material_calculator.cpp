/*
 * Adds two parts for a card: the summed level prices of its rarity, read at the card's level, and
 * the amount of its material still held. The sums are built on the first request for a rarity and
 * then kept, so a later change to the price table would not show.
 */
#include "meta/cards/unit_card_received_material_calculator.h"

#include "defs/cards/unit_card_cohort_config.h"
#include "meta/cards/unit_card_system.h"

#include <algorithm>

namespace quorvane {

const std::vector<int>& UnitCardReceivedMaterialCalculator::GetSpentMaterialsByLevel(RarityType rarity) {
    const auto found = _spentMaterialsByLevelByRarity.find(rarity);
    if (found != _spentMaterialsByLevelByRarity.end())
        return found->second;
    const CollectibleLevelUpCollection& table = _unitCardCohortConfig.LevelUp();
    const int maxLevel = table.GetMaxLevel(rarity);
    std::vector<int> spent(static_cast<std::size_t>(maxLevel) + 1, 0);
    // Prices of 10, 20 and 30 give 0, 10, 30, 60; entry 0 stays 0.
    for (int level = 0; level < maxLevel; ++level)
        spent[static_cast<std::size_t>(level) + 1] =
            spent[static_cast<std::size_t>(level)] + table.GetMaterialPrice(rarity, level);
    return _spentMaterialsByLevelByRarity.emplace(rarity, std::move(spent)).first->second;
}

int UnitCardReceivedMaterialCalculator::GetTotalReceivedMaterials(const UnitCardItem& item) {
    const std::vector<int>& spent = GetSpentMaterialsByLevel(item.Data().Rarity());
    const int last = static_cast<int>(spent.size()) - 1;
    const InventoryItem* held = _unitCardSystem.GetMaterialItem(item);
    // A level past the table reads the last total, and a card without a material item adds 0.
    return spent[static_cast<std::size_t>(std::clamp(item.Level(), 0, last))] + (held ? held->Amount() : 0);
}

}  // namespace quorvane
