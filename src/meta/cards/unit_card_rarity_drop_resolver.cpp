/*
 * Builds weighted rarity tables and draws from them. Chest and bundle requests both go through
 * BuildUpgradableCardProbabilities, which multiplies a weight per card by the number of upgradable
 * cards and has the shares computed. An empty table is the signal to use the configured weights
 * instead, so each caller tests for it before drawing or showing anything.
 */
#include "meta/cards/unit_card_rarity_drop_resolver.h"

#include "core/random/random_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "meta/cards/chest_available_unit_card_provider.h"

#include <algorithm>

namespace quorvane {

float UnitCardRarityDropResolver::GetUpgradableCardWeight(RarityType rarity,
                                                          const WeightPerCard& weightPerCard) const {
    // A weight of 2 per card with 3 upgradable cards gives 6; with none left it gives 0, and the
    // rarity drops out of the table.
    return weightPerCard(rarity) *
           static_cast<float>(_chestAvailableUnitCardProvider.GetUpgradableUnitCardCount(rarity));
}

std::vector<RarityProbabilityItem> UnitCardRarityDropResolver::BuildUpgradableCardProbabilities(
    const std::vector<RarityType>& rarities, const WeightPerCard& weightPerCard) const {
    std::vector<RarityProbabilityItem> rows;
    for (const RarityType rarity : rarities) {
        // The count already covers all cards of the rarity, so a second row for it would double
        // its share.
        const bool seen = std::any_of(rows.begin(), rows.end(), [rarity](const RarityProbabilityItem& row) {
            return row.rarityType == rarity;
        });
        if (seen)
            continue;
        const float weight = GetUpgradableCardWeight(rarity, weightPerCard);
        // Leaving out rows without weight keeps them from being drawn and lets the table come out
        // empty when nothing qualifies.
        if (weight <= 0)
            continue;
        RarityProbabilityItem row{rarity, {}};
        row.probability.SetWeight(weight);
        rows.push_back(row);
    }
    // The pointers are taken only once rows is complete, because a push_back may reallocate the
    // vector and leave earlier pointers dangling.
    std::vector<WeightPercentItem*> items;
    for (RarityProbabilityItem& row : rows)
        items.push_back(&row.probability);
    RecalculatePercent(items);
    return rows;
}

RarityType UnitCardRarityDropResolver::RollRarity(const std::vector<RarityProbabilityItem>& probabilities) {
    const float roll = RandomService::GetFloat(0, 1);
    // With running shares of 0.75 and 1, a draw of 0.8 passes the first row and takes the second.
    for (const RarityProbabilityItem& row : probabilities)
        if (roll <= row.probability.CumulativePercent())
            return row.rarityType;
    // The table must not be empty, since back() needs a row; the callers here check that first.
    return probabilities.back().rarityType;
}

RarityType UnitCardRarityDropResolver::GetRandomBundleRarity() const {
    const std::vector<RarityProbabilityItem> table = BuildUpgradableCardProbabilities(
        _unitCardCohortConfig.WeightedRarities(),
        [this](RarityType rarity) { return _unitCardCohortConfig.GetRarityWeightPerCard(rarity); });
    return table.empty() ? _unitCardCohortConfig.GetRandomBundleRarity() : RollRarity(table);
}

std::vector<RarityType> UnitCardRarityDropResolver::GetChestRarities(const ChestData& chestData) {
    std::vector<RarityType> rarities;
    for (const RarityProbabilityItem& row : chestData.RarityProbabilityItems())
        if (row.probability.Weight() > 0)
            rarities.push_back(row.rarityType);
    return rarities;
}

bool UnitCardRarityDropResolver::UsesConfiguredChestWeights(const ChestData& chestData) const {
    if (!_cardPackVariantProvider.IsCohortA())
        return true;
    const std::vector<RarityType> rarities = GetChestRarities(chestData);
    // Only rows of positive weight count, so a legendary row with weight 0 does not keep the chest
    // on its configured weights.
    return std::find(rarities.begin(), rarities.end(), RarityType::LEGENDARY) != rarities.end();
}

std::vector<RarityProbabilityItem> UnitCardRarityDropResolver::BuildChestProbabilities(
    const ChestData& chestData) const {
    if (UsesConfiguredChestWeights(chestData))
        return {};
    const std::vector<RarityType> rarities = GetChestRarities(chestData);
    // The weight per card depends on the chest's whole set of rarities as well as the one being
    // weighed, hence the captured list.
    return BuildUpgradableCardProbabilities(rarities, [this, &rarities](RarityType rarity) {
        return _unitCardCohortConfig.GetChestRarityWeightPerCard(rarity, rarities);
    });
}

RarityType UnitCardRarityDropResolver::GetRandomChestRarity(const ChestData& chestData) const {
    const std::vector<RarityProbabilityItem> table = BuildChestProbabilities(chestData);
    return table.empty() ? chestData.GetRandomRarity() : RollRarity(table);
}

std::vector<RarityProbabilityItem> UnitCardRarityDropResolver::GetChestRarityProbabilities(
    const ChestData& chestData) const {
    // Uses the same table as GetRandomChestRarity, so the odds shown and the odds rolled stay in
    // step; a change to one fallback needs the same change in the other.
    std::vector<RarityProbabilityItem> table = BuildChestProbabilities(chestData);
    return table.empty() ? chestData.RarityProbabilityItems() : table;
}

}  // namespace quorvane
