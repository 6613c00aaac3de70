#pragma once
// Cohort A's look, from the cohort's configuration: the catalogue items' titles and icons, the unit cards'
// rarities, the rarities' colours, the legendary cards' in-run upgrade weights and the heroes' card
// replacements.

#include "core/remote_config/card_pack_inventory_display_applier.h"

namespace quorvane {

class UnitCardCohortConfig;
class UnitCardConfig;

class CatalogueCohortLook final : public ICardCohortLook {
  public:
    CatalogueCohortLook(const UnitCardCohortConfig& config, const UnitCardConfig& unitCards)
        : _config(config), _unitCards(unitCards) {}
    void ApplyInventoryDisplayOverrides(bool cohortA) override;
    void ApplyRarityOverrides(bool cohortA) override;
    void ApplyRarityColorOverrides(bool cohortA) override;
    void ApplyLegendaryUpgradeWeights(bool cohortA) override;
    void ClearHeroCardReplacements() override;
    void ApplyHeroCardReplacements() override;

  private:
    const UnitCardCohortConfig& _config;
    const UnitCardConfig& _unitCards;
};

}  // namespace quorvane
