#pragma once
// The board's answer to the unit looks that grow with their building's bonus: the count tracker of the
// asked kind, or the connection tracker, that the building's runtime holds; none when its unique bonus is
// of another kind.

#include "battle/units/scalers/building_bonus_trackers.h"

namespace quorvane {

class BuildingBonusTrackers : public IBuildingBonusTrackers {
  public:
    ICountBonusTracker* GetCountTracker(BuildingRuntime& building, BuildingCountBonusKind kind) override;
    IConnectedBonusTracker* GetConnectedTracker(BuildingRuntime& building) override;
};

}  // namespace quorvane
