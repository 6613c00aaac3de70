#pragma once
// The board-wide count bonus of a building: its modules, applied once per building of the board that the
// matcher accepts.
//
// For now only the shape the building runtime drives: it is made when the building is placed, counts
// nothing yet and changes no stat; the bonus rules fill it in.

#include "defs/buildings/building_upgrade_module.h"

#include <functional>
#include <vector>

namespace quorvane {

class BuildingRuntime;
class BaseBuilding;
class BuildingRepository;
class GlobalBuildingCountBonusTracker {
  public:
    GlobalBuildingCountBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                    BuildingRepository& /*repository*/,
                                    std::function<bool(const BaseBuilding&)> /*matcher*/)
        : _bonusModules(bonusModules), _runtime(runtime) {}

    int CurrentCount() const { return _currentCount; }
    void Recalculate() {}
    void RestoreCount() {}
    void Dispose() {}

  private:
    const BuildingUpgradeModules& _bonusModules;
    BuildingRuntime& _runtime;
    int _currentCount = 0;
};

}  // namespace quorvane
