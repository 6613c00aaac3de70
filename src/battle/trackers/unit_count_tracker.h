#pragma once
// The number of living units of one side, kept by following its registry from before the first unit
// exists: the fight completes a wave when the enemies' count reaches 0, and the danger alert and the
// arena's rounds read both sides'.

#include "defs/units/unit_types.h"
#include "engine/base/event.h"

namespace quorvane {

class UnitRepository;
class UnitRepositoryFactory;

class UnitCountTracker {
  public:
    explicit UnitCountTracker(UnitRepository& unitRepository) : _unitRepository(unitRepository) {}

    // Raised with the new count after every change.
    Event<int> OnUnitCountChanged;

    void Initialize();
    void Dispose();
    int UnitsLeft() const { return _unitsLeft; }

  private:
    void Change(int delta);

    UnitRepository& _unitRepository;
    Connections _connections;
    int _unitsLeft = 0;
};

// The two sides' trackers of one battle.
class UnitCountTrackerFactory {
  public:
    explicit UnitCountTrackerFactory(UnitRepositoryFactory& repositories);

    // Null for a side the battle does not have.
    UnitCountTracker* GetTracker(UnitType unitType);
    void Initialize();
    void Dispose();

  private:
    UnitCountTracker _playerUnitCountTracker;
    UnitCountTracker _enemyUnitCountTracker;
};

}  // namespace quorvane
