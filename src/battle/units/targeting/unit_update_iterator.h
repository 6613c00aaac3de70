#pragma once
// Walks one side's units round-robin so that each is re-targeted about once per second of game time:
// with n units one update every 1/n s, at most one full round per frame, the surplus carried over, and
// nobody while the game is paused.

#include "engine/base/event.h"

#include <list>
#include <unordered_map>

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

    std::size_t Count() const { return _circularUnits.size(); }
    BaseUnit* Current() const { return _hasCurrent ? *_currentUnitNode : nullptr; }
    float CarriedTime() const { return _accumulatedTime; }
    UnitRepository& Units() const { return _unitRepository; }

  private:
    void OnUnitAdded(BaseUnit& unit);
    void OnUnitRemoved(BaseUnit& unit);
    void Advance();
    void RecomputeStep();

    UnitRepository& _unitRepository;
    const BattleClock& _clock;
    std::list<BaseUnit*> _circularUnits;
    // Looked up by unit only, never walked, so its order decides nothing.
    std::unordered_map<const BaseUnit*, std::list<BaseUnit*>::iterator> _linkedListNodeByUnit;
    std::list<BaseUnit*>::iterator _currentUnitNode;
    bool _hasCurrent = false;
    float _stepTime = 0;
    float _accumulatedTime = 0;
    int _iterationsPerTick = 0;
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
