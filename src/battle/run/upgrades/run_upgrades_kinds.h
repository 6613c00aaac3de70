#pragma once
// The run's upgrade content: the collection of every in-run upgrade (upgrade_collections/), the upgrade
// settings with the offers' add-coins filler (upgrades_configs/), the run-wide values (gameplay_configs/)
// and the reroll items (reroll_configs/), one file each.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

void RegisterRunUpgradesKinds(KindRegistry& kinds);

// One upgrades config naming its add-coins upgrade, one collection that lists every upgrade, and one
// gameplay and one reroll config whose in-run items the run's inventory lists.
std::vector<ContentError> CheckRunUpgradesRules(const ContentDatabase& content);

}  // namespace quorvane
