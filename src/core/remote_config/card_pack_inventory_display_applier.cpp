/*
 * Pushes the provider's cohort into the card look once at start and again on each cohort change,
 * until Dispose.
 */
#include "core/remote_config/card_pack_inventory_display_applier.h"

#include "core/remote_config/card_pack_variant.h"

namespace quorvane {

void CardPackInventoryDisplayApplier::Initialize() {
    _refresh = _provider.OnVariantChanged.Connect([this] { Refresh(); });
    Refresh();
}

void CardPackInventoryDisplayApplier::Refresh() {
    const bool cohortA = _provider.IsCohortA();
    _look.ApplyInventoryDisplayOverrides(cohortA);
    _look.ApplyRarityOverrides(cohortA);
    _look.ApplyRarityColorOverrides(cohortA);
    _look.ApplyLegendaryUpgradeWeights(cohortA);
    // Cleared in both cases, so a repeated refresh in cohort A does not replace on top of earlier
    // replacements.
    _look.ClearHeroCardReplacements();
    if (cohortA)
        _look.ApplyHeroCardReplacements();
}

void CardPackInventoryDisplayApplier::Dispose() {
    // Disconnected first, so that no later cohort change undoes the reset below.
    _refresh.Disconnect();
    _look.ApplyInventoryDisplayOverrides(false);
    _look.ApplyRarityOverrides(false);
    _look.ApplyRarityColorOverrides(false);
    _look.ClearHeroCardReplacements();
    _look.ApplyLegendaryUpgradeWeights(false);
}

}  // namespace quorvane
