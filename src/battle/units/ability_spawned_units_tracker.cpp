/*
 * Collects units by raw pointer and returns the ones still alive to their pools in one sweep.
 */
#include "battle/units/ability_spawned_units_tracker.h"

#include "battle/units/base_unit.h"

namespace quorvane {

void AbilitySpawnedUnitsTracker::Register(BaseUnit& unit) {
    unit.MarkAsAbilitySpawned();
    _units.push_back(&unit);
}

void AbilitySpawnedUnitsTracker::DespawnAll() {
    // Moved out first, so a Register call made during the returns cannot disturb the list being
    // walked.
    std::vector<BaseUnit*> units = std::move(_units);
    _units.clear();
    for (BaseUnit* unit : units)
        if (unit->IsReady() && !unit->HealthPoints().IsDead())
            unit->ReturnToPool();
}

}  // namespace quorvane
