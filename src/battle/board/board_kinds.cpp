#include "battle/board/board_kinds.h"

#include "battle/board/building_placement_config.h"
#include "battle/board/grid_expand_config.h"
#include "defs/buildings/base_building_data.h"
#include "defs/items/inventory_item_data.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterBoardKinds(KindRegistry& kinds) {
    kinds.Register<BuildingPlacementRules>();
    kinds.AddFolder<BuildingPlacementRules>("placement_rules");
    kinds.Register<BuildingPlacementConfig>();
    kinds.AddFolder<BuildingPlacementConfig>("placement_configs");
    kinds.Register<GridExpandConfig>();
    kinds.AddFolder<GridExpandConfig>("grid_expand_configs");
}

}  // namespace quorvane
