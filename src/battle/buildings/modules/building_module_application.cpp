#include "battle/buildings/modules/building_module_application.h"

#include "battle/buildings/building_runtime.h"
#include "defs/buildings/modular_building_level_up.h"

namespace quorvane {

void ApplyModule(const BaseBuildingUpgradeModule&, BuildingRuntime&) {}

void RestoreModule(const BaseBuildingUpgradeModule&, BuildingRuntime&) {}

// Judged from the card alone until the module rules read the standing building.
bool WouldHaveEffect(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    return module.WouldHaveEffect(runtime.BuildingData());
}

void ApplyModules(const BuildingUpgradeModules& modules, BuildingRuntime& runtime) {
    for (const auto& module : modules)
        if (module)
            ApplyModule(*module, runtime);
}

bool AnyModuleWouldHaveEffect(const BuildingUpgradeModules& modules, BuildingRuntime& runtime) {
    for (const auto& module : modules)
        if (module && WouldHaveEffect(*module, runtime))
            return true;
    return false;
}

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
