/*
 * Makes three kinds of wave content known to the registry, each registered as a type and then
 * given the folder that holds its files. The rules between them are not checked here but in
 * CheckWavesRules.
 */
#include "battle/waves/waves_kinds.h"

#include "battle/waves/enemy_config.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "battle/waves/unit_theme_equivalents_config.h"
#include "defs/units/unit_data.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterWavesKinds(KindRegistry& kinds) {
    kinds.Register<EnemyConfig>();
    kinds.AddFolder<EnemyConfig>("enemy_configs");
    kinds.Register<UnitThemeEquivalentsConfig>();
    kinds.AddFolder<UnitThemeEquivalentsConfig>("unit_theme_equivalents");
    kinds.Register<SlotGridSpawnPatternsSettings>();
    kinds.AddFolder<SlotGridSpawnPatternsSettings>("spawn_patterns");
}

}  // namespace quorvane
