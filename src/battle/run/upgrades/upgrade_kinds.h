#pragma once
// What each in-run upgrade kind does to a run, chosen by the definition's class: building cards into the
// hand, modules on standing buildings, castle repair, opened slots, the castle card, in-run items, pending
// rewards and changes to one unit type's shared ability data. Only the upgrade system calls these (and a
// bundle for its members); the upgrade reaches the run through the objects the system exposes.

namespace quorvane {

class BaseAbilityUpgradeModule;
class BaseGameplayUpgrade;
class GameplayUpgradesSystem;
class SharedAbility;

void ApplyUpgradeKind(const BaseGameplayUpgrade& upgrade, GameplayUpgradesSystem& system);
// Whether the upgrade would change anything now; only the boss chest's offers ask.
bool CanBeUsed(const BaseGameplayUpgrade& upgrade, const GameplayUpgradesSystem& system);
void ApplyAbilityUpgradeModule(const BaseAbilityUpgradeModule& module, SharedAbility& sharedAbility);

}  // namespace quorvane
