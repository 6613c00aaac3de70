#pragma once
// Switches the authored card data into cohort A's look while the player is in cohort A, and back to the
// authored look otherwise. The card collection owns the overrides themselves and supplies them through
// ICardCohortLook; this class decides when each applies and in which order, because the legendary
// upgrade weights depend on the rarities set just before them.

#include "engine/base/event.h"
#include "engine/di/hooks.h"

namespace quorvane {

class CardPackVariantProvider;

// The overrides that cohort A's configuration lists, as the card collection applies them.
class ICardCohortLook {
  public:
    virtual ~ICardCohortLook() = default;
    // Each sets its overrides when `cohortA`, and clears them otherwise.
    virtual void ApplyInventoryDisplayOverrides(bool cohortA) = 0;
    virtual void ApplyRarityOverrides(bool cohortA) = 0;
    virtual void ApplyRarityColorOverrides(bool cohortA) = 0;
    // Only cards whose rarity, overrides included, is legendary get the configured weight.
    virtual void ApplyLegendaryUpgradeWeights(bool cohortA) = 0;
    virtual void ClearHeroCardReplacements() = 0;
    // Replaces each entry's card among its hero's attached cards, in list order.
    virtual void ApplyHeroCardReplacements() = 0;
};

class CardPackInventoryDisplayApplier final : public di::IDisposable {
  public:
    CardPackInventoryDisplayApplier(CardPackVariantProvider& provider, ICardCohortLook& look)
        : _provider(provider), _look(look) {}
    CardPackInventoryDisplayApplier(const CardPackInventoryDisplayApplier&) = delete;
    CardPackInventoryDisplayApplier& operator=(const CardPackInventoryDisplayApplier&) = delete;

    void Initialize();
    void Refresh();
    // Returns the authored data to its authored state.
    void Dispose() override;

  private:
    CardPackVariantProvider& _provider;
    ICardCohortLook& _look;
    Connection _refresh;
};

}  // namespace quorvane
