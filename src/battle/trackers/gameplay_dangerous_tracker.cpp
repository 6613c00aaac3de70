/*
 * Recomputes one flag from both sides' counts whenever either count changes. Initialize only
 * subscribes, so the flag keeps its value until the first count event arrives.
 */
#include "battle/trackers/gameplay_dangerous_tracker.h"

#include "battle/trackers/unit_count_tracker.h"

namespace quorvane {

GameplayDangerousTracker::GameplayDangerousTracker(UnitCountTrackerFactory& trackers)
    : _playerUnitCountTracker(*trackers.GetTracker(UnitType::PLAYER)),
      _enemyUnitCountTracker(*trackers.GetTracker(UnitType::ENEMY)) {}

void GameplayDangerousTracker::Initialize() {
    Dispose();
    _connections += _playerUnitCountTracker.OnUnitCountChanged.Connect([this](int) { Refresh(); });
    _connections += _enemyUnitCountTracker.OnUnitCountChanged.Connect([this](int) { Refresh(); });
}

void GameplayDangerousTracker::Dispose() {
    _connections.Clear();
}

void GameplayDangerousTracker::Refresh() {
    // With 0 player units and 4 enemies the flag is set; a drop to 3 enemies raises nothing, and 0
    // enemies clears it.
    const bool isDangerous =
        _playerUnitCountTracker.UnitsLeft() == 0 && _enemyUnitCountTracker.UnitsLeft() > 0;
    if (isDangerous == _isDangerous)
        return;
    _isDangerous = isDangerous;
    OnDangerousStatusChanged();
}

}  // namespace quorvane
