#include "app/project/catalogue_cohort_look.h"

#include "defs/cards/unit_card_cohort_config.h"

namespace quorvane {

void CatalogueCohortLook::ApplyInventoryDisplayOverrides(bool cohortA) {
    _config.ApplyInventoryDisplayOverrides(cohortA);
}

void CatalogueCohortLook::ApplyRarityColorOverrides(bool cohortA) {
    _config.ApplyRarityColorOverrides(cohortA);
}

}  // namespace quorvane
