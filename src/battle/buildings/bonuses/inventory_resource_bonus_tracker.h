#pragma once
// The inventory-resource bonus of a building: its modules, applied once per amount of an in-run item.
//
// For now only the shape the building runtime drives: it is made when the building is placed, counts
// nothing yet and changes no stat; the bonus rules fill it in.

#include "defs/buildings/building_upgrade_module.h"

#include <vector>

namespace quorvane {

class BuildingRuntime;
class GameplayInventorySystem;
class InventoryItemData;
class InventoryResourceBonusTracker {
  public:
    InventoryResourceBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                  GameplayInventorySystem& /*inventory*/, const InventoryItemData* /*item*/,
                                  int /*amountPerIncrease*/)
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
