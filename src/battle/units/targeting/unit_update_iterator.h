#pragma once
// Walks one side's units round-robin so that each is re-targeted about once per second of game time:
// with n units one update every 1/n s, at most one full round per frame, the surplus carried over, and
// nobody while the game is paused.

#include "battle/combat/round_robin.h"
#include "engine/base/event.h"

namespace quorvane {

class BaseUnit;
class BattleClock;
class UnitRepository;

class UnitUpdateIterator {
  public:
    UnitUpdateIterator(UnitRepository& unitRepository, const BattleClock& clock)
        : _unitRepository(unitRepository), _clock(clock) {}

    void Initialize();
    void Tick();
    void Dispose();

    std::size_t Count() const { return _units.Count(); }
    BaseUnit* Current() const { return _units.Current(); }
    float CarriedTime() const { return _units.CarriedTime(); }
    UnitRepository& Units() const { return _unitRepository; }

  private:
    UnitRepository& _unitRepository;
    const BattleClock& _clock;
    RoundRobin<BaseUnit> _units;
    Connections _connections;
};

// Re-targets both sides each frame, the player's first. A search changes targets and moves nobody, so
// both sides' positions are held while the searches run, and each looks round its unit in a grid of the
// enemies' positions instead of at every enemy.
class UnitTargetHolderUpdater {
  public:
    UnitTargetHolderUpdater(UnitRepository& playerUnits, UnitRepository& enemyUnits, const BattleClock& clock)
        : _playerUpdateIterator(playerUnits, clock), _enemyUpdateIterator(enemyUnits, clock) {}

    void Initialize();
    void Tick();
    void Dispose();

  private:
    UnitUpdateIterator _playerUpdateIterator;
    UnitUpdateIterator _enemyUpdateIterator;
};

}  // namespace quorvane
