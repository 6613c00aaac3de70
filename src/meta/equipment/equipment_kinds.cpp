/*
 * Registers the equipment's three record kinds and ties four content folders to kinds; the bundles
 * load as InventoryItemData, a kind this function uses but does not register itself.
 */
#include "meta/equipment/equipment_kinds.h"

#include "engine/content/record_binding.h"
#include "meta/equipment/equipment_config.h"
#include "meta/stats/base_modifier.h"

namespace quorvane {

void RegisterEquipmentKinds(KindRegistry& kinds) {
    kinds.Register<EquipmentItemData>();
    kinds.AddFolder<EquipmentItemData>("equipment_items");
    kinds.AddFolder<InventoryItemData>("equipment_bundles");
    kinds.Register<EquipmentTypeData>();
    kinds.AddFolder<EquipmentTypeData>("equipment_types");
    kinds.Register<EquipmentConfig>();
    kinds.AddFolder<EquipmentConfig>("equipment");
}

}  // namespace quorvane
