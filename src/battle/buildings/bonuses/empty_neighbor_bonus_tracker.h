#pragma once
// The empty-neighbour bonus of a building: a share of unit stats per open, empty neighbour slot, kept up
// to date from the slot's own count. A rune may reverse it: while the building holds an occupied-neighbour
// module, it counts the neighbour slots that hold a building instead and applies only the runes' shares,
// and the authored bonus is taken away. Its modules are summed per stat; only unit multiply modules
// count. Unlike the other trackers it applies its first count even when it is 0.
//
// It applies nothing until the runtime first applies a count or restores it, so a resumed building does
// not gain the bonus twice while its neighbours come back.

#include "battle/units/scalers/building_bonus_trackers.h"
#include "defs/buildings/building_upgrade_module.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace quorvane {

class BuildingRuntime;
class BuildingSlot;

class EmptyNeighborBonusTracker : public ICountBonusTracker {
  public:
    EmptyNeighborBonusTracker(
        const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime, BuildingSlot& slot,
        const std::vector<const BaseBuildingUpgradeModule*>& occupiedNeighborsBonusModules);

    int CurrentCount() const override { return _currentCount; }
    Event<int>& OnCountChanged() override { return _countChanged; }

    bool IsReversed() const { return !_occupiedNeighborsBonusModules.empty(); }
    // Empty neighbours, or occupied ones while reversed.
    int CountBonusNeighbors() const;
    void ApplyCount(int count);
    void ApplyCurrentCount() { ApplyCount(CountBonusNeighbors()); }
    void RestoreCount();
    void Dispose() { _slotConnection.Disconnect(); }

  private:
    OrderedMap<UnitStatType, float> CollectMultipliers(int count) const;
    void HandleEmptyNeighborCountChanged();

    const BuildingUpgradeModules& _bonusModules;
    BuildingRuntime& _buildingRuntime;
    BuildingSlot& _buildingSlot;
    const std::vector<const BaseBuildingUpgradeModule*>& _occupiedNeighborsBonusModules;
    OrderedMap<UnitStatType, float> _appliedMultipliers;
    Event<int> _countChanged;
    int _currentCount = 0;
    bool _isLive = false;
    Connection _slotConnection;
};

}  // namespace quorvane
