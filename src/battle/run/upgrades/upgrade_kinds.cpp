/*
 * Offers an upgrade to the building kinds first and to the ability kinds only when those decline
 * it. The first to accept ends the search, and an upgrade that neither accepts is only logged.
 */
#include "battle/run/upgrades/upgrade_kinds.h"

#include "battle/run/upgrades/ability_upgrade_kinds.h"
#include "battle/run/upgrades/building_upgrade_kinds.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/base/log.h"

namespace quorvane {

void ApplyUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system) {
    if (ApplyBuildingUpgradeKind(upgrade, system) || ApplyAbilityUpgradeKind(upgrade, system))
        return;
    // A unit upgrade: no kind of one exists to apply.
    log::Warn("[GameplayUpgradesSystem] {} is of no kind a run applies", upgrade.Guid());
}

// The building kinds alone decide here; the ability kinds are not consulted.
bool CanBeUsed(const BaseGameplayUpgrade& upgrade, const GameplayUpgradesSystem& system) {
    return CanUseBuildingUpgradeKind(upgrade, system);
}

}  // namespace quorvane
