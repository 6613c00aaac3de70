/*
 * Tells the kind registry which record types the stat sheet's content uses: two castle
 * configuration kinds, each with a folder of its own, then the modifier base and its concrete
 * kinds, which share one folder.
 */
#include "meta/stats/stats_kinds.h"

#include "defs/abilities/ability_data.h"
#include "defs/buildings/tower_data.h"
#include "defs/stages/stage_run_settings.h"
#include "defs/stats/player_stat_config.h"
#include "defs/units/unit_data.h"
#include "engine/content/record_binding.h"
#include "meta/stats/group_stat_modifiers.h"
#include "meta/stats/player_stat_modifiers.h"
#include "meta/stats/target_stat_modifiers.h"
#include "meta/stats/total_stat_modifiers.h"
#include "meta/stats/unlock_modifiers.h"

namespace quorvane {

void RegisterStatsKinds(KindRegistry& kinds) {
    kinds.Register<PlayerStatConfig>();
    kinds.AddFolder<PlayerStatConfig>("player_stats");
    kinds.Register<PlayerStatInfoCollection>();
    kinds.AddFolder<PlayerStatInfoCollection>("player_stat_infos");

    // Owners hold modifiers in place by "$type", or name one of these shared records by guid.
    kinds.Register<BaseModifier>();
    // The concrete kinds follow in alphabetical order. TargetUnitStatModifier and
    // TowerStatModifier have no line here: they hold what their Add and Multiply kinds have in
    // common and define no Apply of their own.
    kinds.Register<AbilityAddStatModifier>();
    kinds.Register<AbilityMultiplyStatModifier>();
    kinds.Register<GlobalTowerAbilityAddStatModifier>();
    kinds.Register<GlobalTowerAbilityMultiplyStatModifier>();
    kinds.Register<GlobalTowerMultiplyStatModifier>();
    kinds.Register<GlobalUnitAndTowerMultiplyStatModifier>();
    kinds.Register<PlayerAddStatModifier>();
    kinds.Register<PlayerMultiplyStatModifier>();
    kinds.Register<TargetAbilityAddStatModifier>();
    kinds.Register<TargetAbilityMultiplyStatModifier>();
    kinds.Register<TargetUnitAddStatModifier>();
    kinds.Register<TargetUnitMultiplyStatModifier>();
    kinds.Register<TowerAddStatModifier>();
    kinds.Register<TowerMultiplyStatModifier>();
    kinds.Register<TowerTargetAbilityAddStatModifier>();
    kinds.Register<TowerTargetAbilityMultiplyStatModifier>();
    kinds.Register<UnitAddStatModifier>();
    kinds.Register<UnitGroupAbilityMultiplyStatModifier>();
    kinds.Register<UnitGroupAddStatModifier>();
    kinds.Register<UnitGroupMultiplyStatModifier>();
    kinds.Register<UnitMultiplyStatModifier>();
    kinds.Register<UnlockBossChestRuneModifier>();
    kinds.Register<UpcomingModifier>();
    // The folder is added for the base type, not for one concrete kind, so records of different
    // modifier kinds can lie side by side in it.
    kinds.AddFolder<BaseModifier>("modifiers");
}

}  // namespace quorvane
