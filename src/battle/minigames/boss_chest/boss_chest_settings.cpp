/*
 * Registers the chest settings as a content kind and ties it to its folder, so that records there
 * are read as BossChestSettings.
 */
#include "battle/minigames/boss_chest/boss_chest_settings.h"

#include "defs/upgrades/boss_chest_upgrade_collection.h"
#include "engine/content/kind_registry.h"
#include "engine/content/node_template.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterBossChestKinds(KindRegistry& kinds) {
    kinds.Register<BossChestSettings>();
    kinds.AddFolder<BossChestSettings>("minigames/boss_chest/settings");
}

}  // namespace quorvane
