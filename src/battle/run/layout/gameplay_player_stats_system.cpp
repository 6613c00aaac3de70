/*
 * Copies three castle stats from the static stat sheet into the battle's own stats, once on
 * Initialize and again on each refresh event.
 */
#include "battle/run/layout/gameplay_player_stats_system.h"

#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/static_stat_system.h"

namespace quorvane {

void GameplayPlayerStatsSystem::Initialize() {
    _refreshed = _staticStatSystem.OnRefreshed.Connect([this] { OnStaticStatsRefreshed(); });
    SyncStatsFromStaticSystem();
}

// Values are written as base stats; a stat left out of this list is not carried into the battle.
void GameplayPlayerStatsSystem::SyncStatsFromStaticSystem() {
    const PlayerStaticStatsRepository& sheet = _staticStatSystem.PlayerStats();
    for (PlayerStatType type : {PlayerStatType::HEALTH_POINT, PlayerStatType::ARMOR,
                                PlayerStatType::CASTLE_DAMAGE_REDUCTION_PERCENT})
        _playerStats.SetBaseStat(type, sheet.Get(type));
}

}  // namespace quorvane
