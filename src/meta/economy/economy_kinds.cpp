#include "meta/economy/economy_kinds.h"

#include "engine/content/record_binding.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/inventory_save.h"
#include "meta/economy/unit_card_cohort_config.h"

namespace quorvane {

void RegisterEconomyKinds(KindRegistry& kinds) {
    kinds.Register<EnergyConfig>();
    kinds.AddFolder<EnergyConfig>("energy");
    kinds.Register<UnitCardCohortConfig>();
    kinds.AddFolder<UnitCardCohortConfig>("card_cohorts");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::InventorySave);
