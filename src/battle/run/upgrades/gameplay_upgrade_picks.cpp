/*
 * Relays the upgrade system's pick event as a plain name and reads the current offer's names on
 * request, so a listener that asks during the event still gets the offer the pick came from.
 */
#include "battle/run/upgrades/gameplay_upgrade_picks.h"

#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "defs/upgrades/base_gameplay_upgrade.h"

namespace quorvane {

GameplayUpgradePicks::GameplayUpgradePicks(GameplayUpgradesSystem& system) : _system(system) {
    _applied = _system.OnUpgradeApplied.Connect(
        [this](const BaseGameplayUpgrade& upgrade, UpgradeSource) { _onUpgradeApplied(upgrade.Name()); });
}

std::vector<std::string> GameplayUpgradePicks::ActiveUpgradesSelection() const {
    std::vector<std::string> names;
    for (const GameplayUpgradeSelection& selection : _system.ActiveUpgradesSelection())
        names.push_back(selection.Upgrade().Name());
    return names;
}

}  // namespace quorvane
