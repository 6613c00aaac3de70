/*
 * Ties three kinds of board content to the folders they are read from, and cross-checks the
 * placement configs against the building cards once content is in the database. The check only
 * collects errors; what to do about them is left to the caller.
 */
#include "battle/board/board_kinds.h"

#include "battle/board/grid_expand_config.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/building_placement_config.h"
#include "defs/items/inventory_item_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/content_database.h"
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

std::vector<ContentError> CheckBoardRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    // Each unmatched guid gives its own error, so one config can report several. A rule keyed
    // "abc" with no such card is reported as field "buildingRules.abc".
    for (const BuildingPlacementConfig* config : content.All<BuildingPlacementConfig>())
        for (const auto& [guid, rules] : config->BuildingRules())
            if (content.Find<AddBuildingUpgrade>(guid) == nullptr)
                errors.push_back({ContentErrorKind::OutOfRange, std::string(content.FileOf(config)),
                                  "buildingRules." + guid, "no building card has this guid"});
    return errors;
}

}  // namespace quorvane
