#pragma once
// Keeps the battle's copy of the castle's health, armour and damage reduction in step with the stat sheet:
// taken at start and again whenever the sheet is recalculated, for as long as the battle lasts.

#include "battle/run/layout/player_stats.h"
#include "engine/base/event.h"

namespace quorvane {

class StaticStatSystem;

class GameplayPlayerStatsSystem {
  public:
    explicit GameplayPlayerStatsSystem(StaticStatSystem& staticStatSystem)
        : _staticStatSystem(staticStatSystem) {}
    GameplayPlayerStatsSystem(const GameplayPlayerStatsSystem&) = delete;
    GameplayPlayerStatsSystem& operator=(const GameplayPlayerStatsSystem&) = delete;

    void Initialize();
    quorvane::PlayerStats& PlayerStats() { return _playerStats; }
    void SyncStatsFromStaticSystem();

  private:
    void OnStaticStatsRefreshed() { SyncStatsFromStaticSystem(); }

    StaticStatSystem& _staticStatSystem;
    quorvane::PlayerStats _playerStats;
    Connection _refreshed;
};

}  // namespace quorvane
