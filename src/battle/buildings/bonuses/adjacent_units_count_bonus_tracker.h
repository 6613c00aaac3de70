#pragma once
// The adjacent-units bonus of a building: its modules, applied once per unit fielded by its neighbours.
//
// For now only the shape the building runtime drives: it is made when the building is placed, counts
// nothing yet and changes no stat; the bonus rules fill it in.

#include "defs/buildings/building_upgrade_module.h"

#include <vector>

namespace quorvane {

class BuildingRuntime;
class BuildingSlot;
class AdjacentUnitsCountBonusTracker {
  public:
    AdjacentUnitsCountBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                   BuildingSlot& /*slot*/,
                                   const std::vector<const BaseBuildingUpgradeModule*>& /*runtimeModules*/)
        : _bonusModules(bonusModules), _runtime(runtime) {}

    int CurrentCount() const { return _currentCount; }
    void Recalculate() {}
    void ApplyDeltaModifiers(int count) { _currentCount = count; }
    void RestoreCount() {}
    void UnsubscribeFromSlots() {}
    void UnsubscribeFromAllStats() {}

  private:
    const BuildingUpgradeModules& _bonusModules;
    BuildingRuntime& _runtime;
    int _currentCount = 0;
};

}  // namespace quorvane
