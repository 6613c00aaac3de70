#pragma once
// Reports every enemy that leaves a battle's registry as a kill: enemies leave it only when released
// after dying, whatever killed them, their own blast on the castle included.

#include "engine/base/event.h"
#include "meta/quests/enemy_kill_tracker.h"

namespace quorvane {

class UnitRepository;

class EnemyKillTrackerListener {
  public:
    EnemyKillTrackerListener(UnitRepository& enemyRepository, EnemyKillTracker& enemyKillTracker)
        : _enemyRepository(enemyRepository), _enemyKillTracker(enemyKillTracker) {}

    void Initialize();
    void Dispose() { _unitRemoved.Disconnect(); }

  private:
    UnitRepository& _enemyRepository;
    EnemyKillTracker& _enemyKillTracker;
    Connection _unitRemoved;
};

}  // namespace quorvane
