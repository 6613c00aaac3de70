#pragma once
// The empty-neighbour bonus of a building: its modules, applied once per empty (or, with a run-time module,
// occupied) neighbour slot.
//
// For now only the shape the building runtime drives: it is made when the building is placed, counts
// nothing yet and changes no stat; the bonus rules fill it in.

#include "defs/buildings/building_upgrade_module.h"

#include <vector>

namespace quorvane {

class BuildingRuntime;
class BuildingSlot;
class EmptyNeighborBonusTracker {
  public:
    EmptyNeighborBonusTracker(
        const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime, BuildingSlot& /*slot*/,
        const std::vector<const BaseBuildingUpgradeModule*>& /*occupiedNeighborsModules*/)
        : _bonusModules(bonusModules), _runtime(runtime) {}

    int CurrentCount() const { return _currentCount; }
    int CountBonusNeighbors() const { return 0; }
    void ApplyCount(int count) { _currentCount = count; }
    void ApplyCurrentCount() { ApplyCount(CountBonusNeighbors()); }
    void RestoreCount() { _currentCount = CountBonusNeighbors(); }
    void Dispose() {}

  private:
    const BuildingUpgradeModules& _bonusModules;
    BuildingRuntime& _runtime;
    int _currentCount = 0;
};

}  // namespace quorvane
