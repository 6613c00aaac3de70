#pragma once
// The equipment's records and the content folders that hold them: the definitions, catalogue items of
// their own kind (equipment_items/), the bundles of them (equipment_bundles/), a record per slot type
// (equipment_types/) and the root (equipment/). The materials are plain items.

namespace quorvane {

class KindRegistry;

void RegisterEquipmentKinds(KindRegistry& kinds);

}  // namespace quorvane
