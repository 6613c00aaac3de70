#pragma once
// Cohort A's patrol bonus: every unit-card rarity bundle of a patrol's rewards is worth a quarter more,
// rounded to the nearest whole bundle, halves to even.

#include "defs/items/reward.h"

namespace quorvane {

class CardPackVariantProvider;

class PatrolRewardCohortAdjuster {
  public:
    static constexpr float MATERIAL_MULTIPLIER = 1.25f;

    explicit PatrolRewardCohortAdjuster(const CardPackVariantProvider& cardPackVariantProvider)
        : _cardPackVariantProvider(cardPackVariantProvider) {}

    // Changes the given rewards' amounts, in cohort A only.
    void Apply(const Rewards& rewards) const;

  private:
    const CardPackVariantProvider& _cardPackVariantProvider;
};

}  // namespace quorvane
