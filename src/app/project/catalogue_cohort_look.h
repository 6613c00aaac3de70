#pragma once
// Cohort A's look as far as the game has it: the catalogue items' titles and icons and the rarities'
// colours, from the cohort's configuration. The unit cards' own overrides (rarities, legendary upgrade
// weights, heroes' card replacements) belong to the card collection and join when it lands; until then
// there is no card for them to change.

#include "core/remote_config/card_pack_inventory_display_applier.h"

namespace quorvane {

class UnitCardCohortConfig;

class CatalogueCohortLook final : public ICardCohortLook {
  public:
    explicit CatalogueCohortLook(const UnitCardCohortConfig& config) : _config(config) {}
    void ApplyInventoryDisplayOverrides(bool cohortA) override;
    void ApplyRarityOverrides(bool) override {}
    void ApplyRarityColorOverrides(bool cohortA) override;
    void ApplyLegendaryUpgradeWeights(bool) override {}
    void ClearHeroCardReplacements() override {}
    void ApplyHeroCardReplacements() override {}

  private:
    const UnitCardCohortConfig& _config;
};

}  // namespace quorvane
