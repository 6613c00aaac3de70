#pragma once
// The adjacent-units bonus of a building: a share of a stat per unit that its neighbouring buildings
// field. It recounts when a building comes to or leaves a neighbour slot and whenever the units count of
// a neighbour changes, so a buff to a neighbour's group grows it without any placement. Its multiply
// modules are summed per stat first, the authored ones and those runes added during the run alike, so
// a rune taken twice counts twice.
//
// It applies nothing until the runtime first recalculates it or restores its count: on a resumed run the
// neighbours' units counts come back one by one after it subscribed, and each would otherwise add the
// bonus again to stats that already carry it.

#include "battle/buildings/bonuses/unique_bonus_ledger.h"
#include "battle/units/scalers/building_bonus_trackers.h"
#include "engine/base/event.h"

#include <map>
#include <vector>

namespace quorvane {

class BaseBuilding;
class BuildingRuntime;
class BuildingSlot;

class AdjacentUnitsCountBonusTracker : public ICountBonusTracker {
  public:
    AdjacentUnitsCountBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                   BuildingSlot& slot,
                                   const std::vector<const BaseBuildingUpgradeModule*>& runtimeBonusModules);

    int CurrentCount() const override { return _currentCount; }
    Event<int>& OnCountChanged() override { return _countChanged; }

    void Recalculate();
    // The bonus at the count, from the modules as they are now (the runtime's call when a rune adds one).
    void ApplyDeltaModifiers(int count);
    void ApplyCurrentCount() { ApplyDeltaModifiers(_currentCount); }
    void RestoreCount();
    void UnsubscribeFromSlots() { _slotConnections.Clear(); }
    void UnsubscribeFromAllStats() { _subscribedStats.clear(); }

  private:
    int CountAdjacentUnits() const;
    // Per stat, the shares of the authored and the run-time multiply modules added up.
    OrderedMap<UnitStatType, float> CollectUnitMultipliers() const;
    OrderedMap<AbilityStatType, float> CollectAbilityMultipliers() const;
    // The record of a restored run at the current count, no stat changed.
    void SyncAppliedMultipliers();
    void SubscribeToSlots();
    void SubscribeToExistingBuildingStats();
    // The neighbour slot that now holds the building, if any.
    BuildingSlot* FindSlotForBuilding(const BaseBuilding& building) const;
    void OnNeighborBuildingPlaced(BaseBuilding& building);
    void OnNeighborBuildingDestroyed(BuildingSlot& slot);
    void TrySubscribeToUnitsStat(BuildingSlot& slot);
    void TryUnsubscribeFromUnitsStat(BuildingSlot& slot) { _subscribedStats.erase(&slot); }
    void OnNeighborUnitsAmountChanged();

    const BuildingUpgradeModules& _bonusModules;
    BuildingRuntime& _buildingRuntime;
    const std::vector<BuildingSlot*> _neighborSlots;
    const std::vector<const BaseBuildingUpgradeModule*>& _runtimeBonusModules;
    UniqueBonusLedger _ledger;
    // The units count watched for each neighbour slot whose building fields units.
    std::map<const BuildingSlot*, Connection> _subscribedStats;
    Event<int> _countChanged;
    int _currentCount = 0;
    bool _isLive = false;
    Connections _slotConnections;
};

}  // namespace quorvane
