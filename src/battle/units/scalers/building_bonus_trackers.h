#pragma once
// What a unit's looks read of its building's board bonus: the count a bonus tracker of the building keeps
// (adjacent buildings, adjacent units, empty neighbour cells, buildings on the whole grid) and whether a
// connection bonus is on. Only the board knows its building records and their trackers; it answers
// through IBuildingBonusTrackers, and a battle without a board has none, so its units keep their looks.

#include "engine/base/event.h"

namespace quorvane {

class BuildingRuntime;

enum class BuildingCountBonusKind { ADJACENT_BUILDINGS, ADJACENT_UNITS, EMPTY_NEIGHBORS, GRID_BUILDINGS };

class ICountBonusTracker {
  public:
    virtual ~ICountBonusTracker() = default;
    virtual int CurrentCount() const = 0;
    virtual Event<int>& OnCountChanged() = 0;
};

class IConnectedBonusTracker {
  public:
    virtual ~IConnectedBonusTracker() = default;
    virtual bool IsActive() const = 0;
    virtual Event<bool>& OnActiveStateChanged() = 0;
};

class IBuildingBonusTrackers {
  public:
    virtual ~IBuildingBonusTrackers() = default;
    // None when the building has no bonus of that kind.
    virtual ICountBonusTracker* GetCountTracker(BuildingRuntime& building, BuildingCountBonusKind kind) = 0;
    virtual IConnectedBonusTracker* GetConnectedTracker(BuildingRuntime& building) = 0;
};

}  // namespace quorvane
