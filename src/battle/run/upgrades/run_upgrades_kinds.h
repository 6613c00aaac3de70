#pragma once
// The run's upgrade content: the collection of every in-run upgrade (upgrade_collections/), the upgrade
// settings with the offers' add-coins filler (upgrades_configs/), the run-wide values (gameplay_configs/)
// and the reroll items (reroll_configs/), one file each.

namespace quorvane {

class KindRegistry;

void RegisterRunUpgradesKinds(KindRegistry& kinds);

}  // namespace quorvane
