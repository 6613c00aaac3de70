#pragma once
// The equipment's records and the content folders that hold them: the definitions are catalogue items
// (items/), each slot type has its record (equipment_types/), and the root sits in equipment/.

namespace quorvane {

class KindRegistry;

void RegisterEquipmentKinds(KindRegistry& kinds);

}  // namespace quorvane
