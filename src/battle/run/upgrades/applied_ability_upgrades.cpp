/*
 * Replays the recorded ability upgrades onto one shared unit, in recorded order, picking those
 * whose target type is the unit's own data object.
 */
#include "battle/run/upgrades/applied_ability_upgrades.h"

#include "battle/run/upgrades/ability_upgrade_kinds.h"
#include "battle/units/shared_unit.h"
#include "defs/upgrades/ability_upgrades.h"

namespace quorvane {

void AppliedAbilityUpgrades::ApplyTo(SharedUnit& unit) const {
    for (const ModularAbilityUpgrade* upgrade : _upgrades)
        if (upgrade->GetTargetUnitData() == &unit.UnitData())
            ApplyModularAbilityUpgrade(*upgrade, unit);
}

}  // namespace quorvane
