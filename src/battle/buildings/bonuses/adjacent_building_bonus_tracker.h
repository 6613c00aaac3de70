#pragma once
// The adjacent-building bonus of a building: its modules, applied once per neighbour built from the bonus's
// target card.
//
// For now only the shape the building runtime drives: it is made when the building is placed, counts
// nothing yet and changes no stat; the bonus rules fill it in.

#include "defs/buildings/building_upgrade_module.h"

#include <vector>

namespace quorvane {

class BuildingRuntime;
class BaseBuildingData;
class BuildingSlot;
class AdjacentBuildingBonusTracker {
  public:
    AdjacentBuildingBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                 BuildingSlot& /*slot*/, const BaseBuildingData* /*target*/)
        : _bonusModules(bonusModules), _runtime(runtime) {}

    int CurrentCount() const { return _currentCount; }
    void Recalculate() {}
    void RestoreCount() {}
    void UnsubscribeFromSlots() {}

  private:
    const BuildingUpgradeModules& _bonusModules;
    BuildingRuntime& _runtime;
    int _currentCount = 0;
};

}  // namespace quorvane
