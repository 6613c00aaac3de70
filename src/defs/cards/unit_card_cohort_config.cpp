#include "defs/cards/unit_card_cohort_config.h"

#include "engine/content/record_binding.h"

namespace quorvane {

void UnitCardCohortConfig::ApplyInventoryDisplayOverrides(bool cohortA) const {
    for (const InventoryDisplayOverride& entry : _inventoryDisplayOverrides) {
        if (!entry.item)
            continue;
        if (cohortA)
            entry.item->SetDisplayOverride(entry.title, entry.icon);
        else
            entry.item->ClearDisplayOverride();
    }
}

void UnitCardCohortConfig::ApplyRarityColorOverrides(bool cohortA) const {
    for (const RarityColorOverride& entry : _rarityColorOverrides) {
        if (!entry.rarityData)
            continue;
        if (cohortA)
            entry.rarityData->SetColorOverride(entry.color, entry.fillColor);
        else
            entry.rarityData->ClearColorOverride();
    }
}

void RegisterCardsKinds(KindRegistry& kinds) {
    kinds.Register<UnitCardCohortConfig>();
    kinds.AddFolder<UnitCardCohortConfig>("unit_card_cohort_configs");
}

}  // namespace quorvane
