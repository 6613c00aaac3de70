#pragma once
// What the end panel tells of a match's fighting: the rounds it lasted and, for each side, the units its
// board fielded, the buildings standing on its board and the health the other castle lost to its hits (a
// heal gives none back; a last blow counts only what was left). Counted from the match's start.

#include "defs/units/unit_types.h"
#include "engine/base/event.h"

namespace quorvane {

class ArenaWaveSystem;
class BuildingRepository;
class Castle;
class UnitRepositoryFactory;

class ArenaFightStatistics {
  public:
    struct Board {
        UnitType side;
        const BuildingRepository& buildings;
        quorvane::Castle& castle;
    };
    struct SideFigures {
        int unitsFielded = 0;
        int buildings = 0;
        int castleDamage = 0;
    };

    ArenaFightStatistics(UnitRepositoryFactory& units, Board player, Board enemy,
                         const ArenaWaveSystem& waves)
        : _units(units), _player(player), _enemy(enemy), _waves(waves) {}
    ~ArenaFightStatistics() { Dispose(); }
    ArenaFightStatistics(const ArenaFightStatistics&) = delete;
    ArenaFightStatistics& operator=(const ArenaFightStatistics&) = delete;

    void Initialize();
    void Dispose() { _connections.Clear(); }

    int RoundsFought() const;
    SideFigures Of(UnitType side) const;

  private:
    UnitRepositoryFactory& _units;
    Board _player;
    Board _enemy;
    const ArenaWaveSystem& _waves;
    int _playerUnits = 0;
    int _enemyUnits = 0;
    // The damage each castle took, so what the other side did to it.
    float _playerCastleDamageTaken = 0;
    float _enemyCastleDamageTaken = 0;
    Connections _connections;
};

}  // namespace quorvane
