#include "battle/buildings/modules/building_module_application.h"

#include "defs/buildings/modular_building_level_up.h"

namespace quorvane {

void ApplyModule(const BaseBuildingUpgradeModule&, BuildingRuntime&) {}

void RestoreModule(const BaseBuildingUpgradeModule&, BuildingRuntime&) {}

void ApplyLevelUp(const ModularBuildingLevelUp& levelUp, BuildingRuntime& runtime) {
    for (const auto& module : levelUp.UpgradeModuleHolder())
        if (module)
            ApplyModule(*module, runtime);
}

void RestoreLevelUp(const ModularBuildingLevelUp& levelUp, BuildingRuntime& runtime) {
    for (const auto& module : levelUp.UpgradeModuleHolder())
        if (module)
            RestoreModule(*module, runtime);
}

}  // namespace quorvane
