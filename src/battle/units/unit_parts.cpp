/*
 * Hands battle services to the optional parts found under a unit's root, and registers part types
 * as components. Injection and registration are separate lists: a new part that needs a service
 * has to be added to both, or a template could carry it without its service.
 */
#include "battle/units/unit_parts.h"

#include "battle/units/moves/furthest_enemy_jump.h"
#include "battle/units/moves/spear_throw.h"
#include "battle/units/moves/unit_death_spawner.h"
#include "battle/units/scalers/unit_bonus_scalers.h"
#include "battle/units/scalers/unit_connected_bonus_state_swapper.h"
#include "defs/units/unit_data.h"
#include "engine/content/component_binding.h"
#include "engine/content/node_template.h"
#include "engine/scene/node.h"

#include <vector>

namespace quorvane {
namespace {

// Collects the parts of one type first, then calls the injector on each. A unit without such a
// part gives an empty list and no call, so templates may carry any mix.
template <class T, class Inject>
void InjectAll(Node& root, Inject&& inject) {
    std::vector<T*> parts;
    root.GetComponentsInChildren(parts);
    for (T* part : parts)
        inject(*part);
}

}  // namespace

void UnitPartInjector::InjectParts(Node& unitRoot) {
    InjectAll<FurthestEnemyJump>(unitRoot,
                                 [this](FurthestEnemyJump& jump) { jump.Inject(_jumps, _particles); });
    InjectAll<SpearThrow>(unitRoot,
                          [this](SpearThrow& thrower) { thrower.Inject(_roundEvents, _abilityObjects); });
    InjectAll<UnitDeathSpawner>(unitRoot, [this](UnitDeathSpawner& spawner) { spawner.Inject(_sideSpawns); });
    // Both bonus kinds receive the same trackers pointer, which is passed on as it is, null
    // included.
    InjectAll<UnitBonusScaler>(unitRoot, [this](UnitBonusScaler& scaler) { scaler.Inject(_bonusTrackers); });
    InjectAll<UnitConnectedBonusStateSwapper>(
        unitRoot, [this](UnitConnectedBonusStateSwapper& swapper) { swapper.Inject(_bonusTrackers); });
}

void RegisterUnitPartComponents(ComponentRegistry& components) {
    components.Register<FurthestEnemyJump>()
        .Register<SpearThrow>()
        .Register<UnitDeathSpawner>()
        .Register<UnitAdjacentBuildingScaler>()
        .Register<UnitAdjacentUnitsScaler>()
        .Register<UnitEmptyNeighborScaler>()
        .Register<UnitGridBuildingScaler>()
        .Register<UnitConnectedBonusStateSwapper>();
}

}  // namespace quorvane
