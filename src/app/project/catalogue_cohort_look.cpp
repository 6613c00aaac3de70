/*
 * Forwards each cohort override to the cohort configuration, adding the unit card collection where
 * the upgrade weights need it.
 */
#include "app/project/catalogue_cohort_look.h"

#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"

namespace quorvane {

void CatalogueCohortLook::ApplyInventoryDisplayOverrides(bool cohortA) {
    _config.ApplyInventoryDisplayOverrides(cohortA);
}

void CatalogueCohortLook::ApplyRarityOverrides(bool cohortA) {
    _config.ApplyRarityOverrides(cohortA);
}

void CatalogueCohortLook::ApplyRarityColorOverrides(bool cohortA) {
    _config.ApplyRarityColorOverrides(cohortA);
}

void CatalogueCohortLook::ApplyLegendaryUpgradeWeights(bool cohortA) {
    // The collection is fetched at each call, not kept from construction.
    _config.ApplyLegendaryUpgradeWeights(cohortA, _unitCards.Collection());
}

// Unlike the overrides above, the replacements take no cohort flag: the caller picks between
// clearing and applying them.
void CatalogueCohortLook::ClearHeroCardReplacements() {
    _config.ClearHeroCardReplacements();
}

void CatalogueCohortLook::ApplyHeroCardReplacements() {
    _config.ApplyHeroCardReplacements();
}

}  // namespace quorvane
