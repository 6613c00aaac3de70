/*
 * Keeps a running count per side from the add and remove events of its registry. The registry is
 * not asked for its size, so Initialize has to run before the first unit is added. The factory
 * owns both trackers and starts and stops them together.
 */
#include "battle/trackers/unit_count_tracker.h"

#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"

namespace quorvane {

void UnitCountTracker::Initialize() {
    // Clearing first keeps a repeated Initialize from counting a unit twice; the count itself is
    // not reset.
    Dispose();
    _connections += _unitRepository.OnUnitAdded.Connect([this](BaseUnit&) { Change(1); });
    _connections += _unitRepository.OnUnitRemoved.Connect([this](BaseUnit&) { Change(-1); });
}

void UnitCountTracker::Dispose() {
    _connections.Clear();
}

void UnitCountTracker::Change(int delta) {
    // Stored before the event, so a handler that reads UnitsLeft sees the number it was passed.
    _unitsLeft += delta;
    OnUnitCountChanged(_unitsLeft);
}

UnitCountTrackerFactory::UnitCountTrackerFactory(UnitRepositoryFactory& repositories)
    : _playerUnitCountTracker(*repositories.GetRepository(UnitType::PLAYER)),
      _enemyUnitCountTracker(*repositories.GetRepository(UnitType::ENEMY)) {}

UnitCountTracker* UnitCountTrackerFactory::GetTracker(UnitType unitType) {
    switch (unitType) {
        case UnitType::PLAYER:
            return &_playerUnitCountTracker;
        case UnitType::ENEMY:
            return &_enemyUnitCountTracker;
    }
    return nullptr;
}

void UnitCountTrackerFactory::Initialize() {
    _playerUnitCountTracker.Initialize();
    _enemyUnitCountTracker.Initialize();
}

void UnitCountTrackerFactory::Dispose() {
    _playerUnitCountTracker.Dispose();
    _enemyUnitCountTracker.Dispose();
}

}  // namespace quorvane
