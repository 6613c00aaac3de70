#pragma once
// The rarity of a chest's random card and of each roll of a card bundle, with the table that a chest's
// drop-rate popup shows. Outside cohort A a chest rolls its configured weights. In cohort A each rarity
// weighs its weight per card times the cards of it that can still level up, unless the chest can drop
// legendary cards; a table with no such card falls back to the chest's own, or the bundle's plain, weights.

#include "defs/items/chest_data.h"

#include <functional>
#include <vector>

namespace quorvane {

class CardPackVariantProvider;
class ChestAvailableUnitCardProvider;
class UnitCardCohortConfig;

class UnitCardRarityDropResolver {
  public:
    using WeightPerCard = std::function<float(RarityType)>;

    UnitCardRarityDropResolver(const CardPackVariantProvider& cardPackVariantProvider,
                               const ChestAvailableUnitCardProvider& chestAvailableUnitCardProvider,
                               const UnitCardCohortConfig& unitCardCohortConfig)
        : _cardPackVariantProvider(cardPackVariantProvider),
          _chestAvailableUnitCardProvider(chestAvailableUnitCardProvider),
          _unitCardCohortConfig(unitCardCohortConfig) {}

    RarityType GetRandomChestRarity(const ChestData& chestData) const;
    std::vector<RarityProbabilityItem> GetChestRarityProbabilities(const ChestData& chestData) const;
    RarityType GetRandomBundleRarity() const;

    bool UsesConfiguredChestWeights(const ChestData& chestData) const;
    // Empty when the chest uses its configured weights or no card of its rarities can level up.
    std::vector<RarityProbabilityItem> BuildChestProbabilities(const ChestData& chestData) const;
    // One row per distinct rarity of positive weight, in order of first occurrence; empty when none has.
    std::vector<RarityProbabilityItem> BuildUpgradableCardProbabilities(
        const std::vector<RarityType>& rarities, const WeightPerCard& weightPerCard) const;
    // The first row whose running share reaches a draw; the last row when the shares end short of it.
    static RarityType RollRarity(const std::vector<RarityProbabilityItem>& probabilities);
    // The rarities of the chest's rows of positive weight, in row order.
    static std::vector<RarityType> GetChestRarities(const ChestData& chestData);
    float GetUpgradableCardWeight(RarityType rarity, const WeightPerCard& weightPerCard) const;

  private:
    const CardPackVariantProvider& _cardPackVariantProvider;
    const ChestAvailableUnitCardProvider& _chestAvailableUnitCardProvider;
    const UnitCardCohortConfig& _unitCardCohortConfig;
};

}  // namespace quorvane
