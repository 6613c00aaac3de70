#include "meta/stats/stats_kinds.h"

#include "defs/stats/player_stat_config.h"
#include "engine/content/record_binding.h"
#include "meta/stats/player_stat_modifiers.h"
#include "meta/stats/total_stat_modifiers.h"

namespace quorvane {

void RegisterStatsKinds(KindRegistry& kinds) {
    kinds.Register<PlayerStatConfig>();
    kinds.AddFolder<PlayerStatConfig>("player_stats");
    kinds.Register<PlayerStatInfoCollection>();
    kinds.AddFolder<PlayerStatInfoCollection>("player_stat_infos");

    // Owners hold modifiers in place by "$type", or name one of these shared records by guid.
    kinds.Register<BaseModifier>();
    kinds.Register<AbilityAddStatModifier>();
    kinds.Register<AbilityMultiplyStatModifier>();
    kinds.Register<GlobalTowerMultiplyStatModifier>();
    kinds.Register<GlobalUnitAndTowerMultiplyStatModifier>();
    kinds.Register<PlayerAddStatModifier>();
    kinds.Register<PlayerMultiplyStatModifier>();
    kinds.Register<UnitAddStatModifier>();
    kinds.Register<UnitMultiplyStatModifier>();
    kinds.AddFolder<BaseModifier>("modifiers");
}

}  // namespace quorvane
