/*
 * Translates the upgrade system's rune events and current offer into plain names, forwarding from
 * construction on.
 */
#include "battle/minigames/boss_chest/boss_chest_upgrade_picks.h"

#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "defs/upgrades/base_gameplay_upgrade.h"

namespace quorvane {

BossChestUpgradePicks::BossChestUpgradePicks(BossChestUpgradeSystem& system) : _system(system) {
    _applied = _system.OnBossChestUpgradeApplied.Connect(
        [this](const BaseGameplayUpgrade& rune) { _onUpgradeApplied(rune.Name()); });
}

// Builds a fresh list on each call, in offer order, with a twice-offered rune named twice.
std::vector<std::string> BossChestUpgradePicks::ActiveUpgradesSelection() const {
    std::vector<std::string> names;
    for (const BaseGameplayUpgrade* offered : _system.ActiveUpgradesSelection())
        names.push_back(offered->Name());
    return names;
}

}  // namespace quorvane
