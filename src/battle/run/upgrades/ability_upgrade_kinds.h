#pragma once
// The ability family of the upgrade kinds; the kind dispatch hands every upgrade here first.

namespace quorvane {

class BaseGameplayUpgrade;
class GameplayUpgradesSystem;
class ModularAbilityUpgrade;
class SharedUnit;

// False when the upgrade is of no ability kind.
bool ApplyAbilityUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system);
// A saved pick of a resumed run: its ability changes are made again, since the snapshot carries only the
// stat layers of the buildings' main abilities (which the restore then writes over the replay); an upgrade
// of any other kind, a bundle's member included, is not.
void RestoreAbilityUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system);
// The upgrade's modules on the unit's ability that it targets; false when the unit lacks that ability.
bool ApplyModularAbilityUpgrade(const ModularAbilityUpgrade& upgrade, SharedUnit& unit);

}  // namespace quorvane
