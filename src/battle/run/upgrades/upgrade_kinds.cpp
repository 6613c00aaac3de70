#include "battle/run/upgrades/upgrade_kinds.h"

#include "battle/run/upgrades/ability_upgrade_kinds.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/base/log.h"

namespace quorvane {

void ApplyUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system) {
    if (ApplyAbilityUpgradeKind(upgrade, system))
        return;
    log::Warn("[GameplayUpgradesSystem] {} is of no kind this run can apply", upgrade.Guid());
}

bool CanBeUsed(const BaseGameplayUpgrade&, const GameplayUpgradesSystem&) {
    return true;
}

}  // namespace quorvane
