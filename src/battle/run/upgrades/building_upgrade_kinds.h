#pragma once
// The board and item family of the upgrade kinds: building cards into the hand, modules on standing
// buildings, castle repair, opened slots, the castle card, in-run items and pending rewards.

namespace quorvane {

class BaseGameplayUpgrade;
class GameplayUpgradesSystem;

// False when the upgrade is of none of these kinds.
bool ApplyBuildingUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system);
// True for the kinds that can always be used.
bool CanUseBuildingUpgradeKind(const BaseGameplayUpgrade& upgrade, const GameplayUpgradesSystem& system);

}  // namespace quorvane
