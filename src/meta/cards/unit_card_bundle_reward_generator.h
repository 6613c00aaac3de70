#pragma once
// Turns a claimed card bundle into unit card materials. Outside cohort A each roll draws a rarity by the
// bundle's own weights and gives one material of a random unlocked card of it; a roll finds no card when
// the player has none unlocked, and then gives nothing. In cohort A the rolls follow the cohort's weights
// per upgradable card, every rolled rarity is served once before any repeats, and the bundle spreads over
// at most the cohort's number of different cards, all of which can still level up.

#include "defs/items/reward.h"

namespace quorvane {

class CardPackVariantProvider;
class RewardSystem;
class ChestAvailableUnitCardProvider;
class UnitCardCohortConfig;
class UnitCardItem;
class UnitCardProgressionResolver;
class UnitCardRarityDropResolver;
class UnitCardRarityBundleData;

class UnitCardBundleRewardGenerator {
  public:
    UnitCardBundleRewardGenerator(const CardPackVariantProvider& cardPackVariantProvider,
                                  const ChestAvailableUnitCardProvider& chestAvailableUnitCardProvider,
                                  const UnitCardProgressionResolver& unitCardProgressionResolver,
                                  const UnitCardCohortConfig& unitCardCohortConfig,
                                  const UnitCardRarityDropResolver& unitCardRarityDropResolver)
        : _cardPackVariantProvider(cardPackVariantProvider),
          _chestAvailableUnitCardProvider(chestAvailableUnitCardProvider),
          _unitCardProgressionResolver(unitCardProgressionResolver),
          _unitCardCohortConfig(unitCardCohortConfig),
          _unitCardRarityDropResolver(unitCardRarityDropResolver) {}

    // The reward system merges rewards of the same material afterwards.
    Rewards Generate(const UnitCardRarityBundleData& bundle, int rollCount) const;
    Rewards GenerateRollRewards(const UnitCardRarityBundleData& bundle, int rollCount) const;
    Rewards GenerateLimitedCardTypeRewards(int rollCount) const;
    // The distinct rarities in order of first roll, then the remaining rolls in order.
    std::vector<RarityType> RollRaritiesWithDistinctFirst(int rollCount) const;

  private:
    UnitCardItem* PickUnitCard(RarityType rarity, const std::vector<UnitCardItem*>& picked) const;

    const CardPackVariantProvider& _cardPackVariantProvider;
    const ChestAvailableUnitCardProvider& _chestAvailableUnitCardProvider;
    const UnitCardProgressionResolver& _unitCardProgressionResolver;
    const UnitCardCohortConfig& _unitCardCohortConfig;
    const UnitCardRarityDropResolver& _unitCardRarityDropResolver;
};

// A claimed card bundle becomes the generator's materials in the grant path.
void AddUnitCardBundleExpander(RewardSystem& rewards, const UnitCardBundleRewardGenerator& generator);

}  // namespace quorvane
