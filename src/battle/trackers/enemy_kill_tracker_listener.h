#pragma once
// Reports every enemy that leaves a battle's registry as a kill: enemies leave it only when released
// after dying, whatever killed them, their own blast on the castle included.

#include "engine/base/event.h"

namespace quorvane {

class UnitRepository;

// Every enemy kill of the game, for the quests that count them; it lives as long as the application.
class EnemyKillTracker {
  public:
    Event<> OnEnemyKilled;
    void ReportKill() { OnEnemyKilled(); }
};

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
