#pragma once
// The ability family of the upgrade kinds; the kind dispatch hands every upgrade here first.

namespace quorvane {

class BaseGameplayUpgrade;
class GameplayUpgradesSystem;

// False when the upgrade is of no ability kind.
bool ApplyAbilityUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system);

}  // namespace quorvane
