/*
 * Enters the health, level and stat change views into the caller's kind registry through a local
 * ComponentRegistry; a further view for building templates joins the same chain.
 */
#include "ui/board/board_view_components.h"

#include "engine/content/component_binding.h"
#include "ui/board/ui_building_health_point_indicator.h"
#include "ui/board/ui_building_level_indicator.h"
#include "ui/board/ui_building_stat_change_display.h"

namespace quorvane {

void RegisterBoardViewComponents(KindRegistry& kinds) {
    ComponentRegistry components(kinds);
    components.Register<UIBuildingHealthPointIndicator>()
        .Register<UIBuildingLevelIndicator>()
        .Register<UIBuildingStatChangeDisplay>();
}

}  // namespace quorvane
