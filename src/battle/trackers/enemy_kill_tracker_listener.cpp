/*
 * Reports one kill per OnUnitRemoved event, without looking at the unit, from Initialize until
 * Dispose.
 */
#include "battle/trackers/enemy_kill_tracker_listener.h"

#include "battle/units/unit_repository.h"

namespace quorvane {

void EnemyKillTrackerListener::Initialize() {
    _unitRemoved =
        _enemyRepository.OnUnitRemoved.Connect([this](BaseUnit&) { _enemyKillTracker.ReportKill(); });
}

}  // namespace quorvane
