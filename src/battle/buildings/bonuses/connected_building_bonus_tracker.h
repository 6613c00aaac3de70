#pragma once
// The connected-building bonus of a building: its modules, in force while a group of connected buildings of
// its own card reaches the threshold.
//
// For now only the shape the building runtime drives: it is made when the building is placed, counts
// nothing yet and changes no stat; the bonus rules fill it in.

#include "defs/buildings/building_upgrade_module.h"

#include <vector>

namespace quorvane {

class BuildingRuntime;
class BaseBuildingData;
class BuildingRepository;
class BuildingSlotGrid;
class ConnectedBuildingBonusTracker {
  public:
    ConnectedBuildingBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                  BuildingRepository& /*repository*/, BuildingSlotGrid& /*grid*/,
                                  const BaseBuildingData& /*ownData*/, int /*threshold*/)
        : _bonusModules(bonusModules), _runtime(runtime) {}

    int CurrentCount() const { return _currentCount; }
    bool IsActive() const { return _currentCount > 0; }
    void Recalculate() {}
    void RestoreCount() {}
    void Dispose() {}

  private:
    const BuildingUpgradeModules& _bonusModules;
    BuildingRuntime& _runtime;
    int _currentCount = 0;
};

}  // namespace quorvane
