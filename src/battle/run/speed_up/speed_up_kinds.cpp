/*
 * Registers the speed-up settings type with the content registry and ties the speed_up_configs
 * folder to that type.
 */
#include "battle/run/speed_up/speed_up_kinds.h"

#include "battle/run/speed_up/speed_up_config.h"
#include "defs/items/inventory_item_data.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterSpeedUpKinds(KindRegistry& kinds) {
    kinds.Register<SpeedUpConfig>();
    kinds.AddFolder<SpeedUpConfig>("speed_up_configs");
}

}  // namespace quorvane
