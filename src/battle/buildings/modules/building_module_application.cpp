/*
 * Routes applying, restoring and the effect query to the handler for a module's concrete class.
 * VisitModuleKind gives a generic lambda the typed module, and overload resolution picks the
 * function; the list and level-up functions loop over the same route.
 */
#include "battle/buildings/modules/building_module_application.h"

#include "battle/buildings/modules/module_effects.h"
#include "battle/buildings/modules/module_kinds.h"
#include "defs/buildings/modular_building_level_up.h"

namespace quorvane {

void ApplyModule(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    // A plain apply is a scaled one with a multiplier of 0, so both share one set of handlers.
    ApplyScaled(module, runtime, 0);
}

void ApplyScaled(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime, float levelMultiplier) {
    VisitModuleKind(module, [&](const auto& kind) { ApplyModuleKind(kind, runtime, levelMultiplier); });
}

void RestoreModule(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    VisitModuleKind(module, [&](const auto& kind) { RestoreModuleKind(kind, runtime); });
}

bool WouldHaveEffect(const BaseBuildingUpgradeModule& module, BuildingRuntime& runtime) {
    return VisitModuleKind(module,
                           [&](const auto& kind) { return ModuleKindWouldHaveEffect(kind, runtime); });
}

// Order matters, since a module may read what earlier ones changed: with a stat of 40 and no
// multipliers, +10 followed by a quarter share adds 12.5, not 10.
void ApplyModules(const BuildingUpgradeModules& modules, BuildingRuntime& runtime) {
    for (const auto& module : modules)
        if (module)
            ApplyModule(*module, runtime);
}

// Each module is judged against the building as it stands, not as earlier entries would leave it.
bool AnyModuleWouldHaveEffect(const BuildingUpgradeModules& modules, BuildingRuntime& runtime) {
    for (const auto& module : modules)
        if (module && WouldHaveEffect(*module, runtime))
            return true;
    return false;
}

void ApplyLevelUp(const ModularBuildingLevelUp& levelUp, BuildingRuntime& runtime) {
    ApplyModules(levelUp.UpgradeModuleHolder(), runtime);
}

void RestoreLevelUp(const ModularBuildingLevelUp& levelUp, BuildingRuntime& runtime) {
    for (const auto& module : levelUp.UpgradeModuleHolder())
        if (module)
            RestoreModule(*module, runtime);
}

}  // namespace quorvane
