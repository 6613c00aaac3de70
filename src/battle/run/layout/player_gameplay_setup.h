#pragma once
// Sets the castle up from the battle's copy of the player stats, once, when the battle starts: its health,
// armour and damage reduction, each 0 when the sheet has none. Later refreshes of the sheet change the
// battle's stats but do not set the castle up again.
//
// Written over the castle's type so that a test can stand in a castle of its own; the battle's is Castle.

#include "battle/run/layout/gameplay_player_stats_system.h"

namespace quorvane {

class Castle;

template <class CastleType>
class BasicPlayerGameplaySetup {
  public:
    BasicPlayerGameplaySetup(CastleType& castle, GameplayPlayerStatsSystem& gameplayPlayerStatsSystem)
        : _castle(castle), _gameplayPlayerStatsSystem(gameplayPlayerStatsSystem) {}

    void Initialize() {
        PlayerStats& stats = _gameplayPlayerStatsSystem.PlayerStats();
        const float healthPoints = stats.GetFinalStat(PlayerStatType::HEALTH_POINT, 0).Value();
        const float armor = stats.GetFinalStat(PlayerStatType::ARMOR, 0).Value();
        const float damageReduction =
            stats.GetFinalStat(PlayerStatType::CASTLE_DAMAGE_REDUCTION_PERCENT, 0).Value();
        _castle.Initialize(healthPoints, armor, damageReduction);
    }

  private:
    CastleType& _castle;
    GameplayPlayerStatsSystem& _gameplayPlayerStatsSystem;
};

using PlayerGameplaySetup = BasicPlayerGameplaySetup<Castle>;

}  // namespace quorvane
