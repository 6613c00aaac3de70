// Cohort A's curves and drop weights: what its card drops weigh each rarity by.

#include "core/random/random_service.h"
#include "defs/cards/unit_card_cohort_config.h"

#include <algorithm>

namespace quorvane {
namespace {

// The scan stops at the first row of a rarity, and null lets callers tell a missing row from a
// weight of 0. The result points into the vector passed in, so it is valid only while that vector
// stays unchanged.
const RarityItemWeightData* FindRow(const std::vector<RarityItemWeightData>& rows, RarityType rarity) {
    const auto it = std::find_if(rows.begin(), rows.end(), [rarity](const RarityItemWeightData& row) {
        return row.rarityType == rarity;
    });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Null covers both a rarity without curves and a rarity whose curves lack this stat.
const UpgradableUnitStatData* UnitCardCohortConfig::GetUpgradeStat(RarityType rarity,
                                                                   UnitStatType statType) const {
    const auto rows = _upgradeStatsByRarity.find(rarity);
    if (rows == _upgradeStatsByRarity.end())
        return nullptr;
    for (const UpgradableUnitStatData& row : rows->second)
        if (row.GetUnitStatType() == statType)
            return &row;
    return nullptr;
}

const CollectibleModifierLevelRequirements* UnitCardCohortConfig::GetModifierRequirements(
    RarityType rarity) const {
    const auto it = _modifierRequirementsByRarity.find(rarity);
    return it == _modifierRequirementsByRarity.end() ? nullptr : &it->second;
}

// Keeps row order and repeats, and lists rows of weight 0 too.
std::vector<RarityType> UnitCardCohortConfig::WeightedRarities() const {
    std::vector<RarityType> rarities;
    rarities.reserve(RarityWeightsPerCard().size());
    for (const RarityItemWeightData& row : RarityWeightsPerCard())
        rarities.push_back(row.rarityType);
    return rarities;
}

float UnitCardCohortConfig::GetRarityWeightPerCard(RarityType rarity) const {
    const RarityItemWeightData* row = FindRow(RarityWeightsPerCard(), rarity);
    return row ? row->weight : 0.0f;
}

float UnitCardCohortConfig::GetChestRarityWeightPerCard(RarityType rarity,
                                                        const std::vector<RarityType>& chestRarities) const {
    const bool dropsEpic =
        std::find(chestRarities.begin(), chestRarities.end(), RarityType::EPIC) != chestRarities.end();
    // A rarity the chosen table leaves out falls back to the general weight, so excluding it from
    // a chest takes a row with weight 0.
    const RarityItemWeightData* row =
        FindRow(dropsEpic ? _epicChestRarityWeightsPerCard : _rareChestRarityWeightsPerCard, rarity);
    return row ? row->weight : GetRarityWeightPerCard(rarity);
}

RarityType UnitCardCohortConfig::GetRandomBundleRarity() const {
    float sum = 0;
    for (const RarityItemWeightData& row : RarityWeightsPerCard())
        sum += row.weight;
    // Each row owns a stretch of the range as long as its weight. With weights 70, 25 and 5, a
    // roll of 80 passes the first row, becomes 10, and 10 < 25 picks the second.
    float roll = RandomService::GetFloat(0, sum);
    for (const RarityItemWeightData& row : RarityWeightsPerCard()) {
        if (roll < row.weight)
            return row.rarityType;
        roll -= row.weight;
    }
    // Catches a roll equal to the sum or pushed past the last row by float rounding. There must be
    // at least one row, as back() on an empty vector is undefined.
    return RarityWeightsPerCard().back().rarityType;
}

}  // namespace quorvane
