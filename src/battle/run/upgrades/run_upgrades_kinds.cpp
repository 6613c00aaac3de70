/*
 * Makes the four upgrade content types known to the registry and ties each to the folder its files
 * belong in. CheckRunUpgradesRules names the same folders in its errors, so a renamed folder has
 * to change in both places.
 */
#include "battle/run/upgrades/run_upgrades_kinds.h"

#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "battle/run/upgrades/reroll_config.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterRunUpgradesKinds(KindRegistry& kinds) {
    kinds.Register<GameplayUpgradeCollection>();
    kinds.AddFolder<GameplayUpgradeCollection>("upgrade_collections");
    kinds.Register<UpgradesConfig>();
    kinds.AddFolder<UpgradesConfig>("upgrades_configs");
    kinds.Register<GameplayConfig>();
    kinds.AddFolder<GameplayConfig>("gameplay_configs");
    kinds.Register<RerollConfig>();
    kinds.AddFolder<RerollConfig>("reroll_configs");
}

}  // namespace quorvane
