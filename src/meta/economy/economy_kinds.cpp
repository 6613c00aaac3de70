/*
 * Registers the energy configuration with its content folder, and binds the inventory save as a
 * record outside the namespace.
 */
#include "meta/economy/economy_kinds.h"

#include "engine/content/record_binding.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/inventory_save.h"

namespace quorvane {

void RegisterEconomyKinds(KindRegistry& kinds) {
    kinds.Register<EnergyConfig>();
    kinds.AddFolder<EnergyConfig>("energy");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::InventorySave);
