#pragma once
// The adjacent-building bonus of a building: its modules once per neighbour slot whose building was built
// from the bonus's target card. It recounts whenever a building comes to or leaves a neighbour slot.
//
// Like every unique-bonus tracker it applies nothing until the runtime first recalculates it (a card
// placed the building) or restores its count (a resumed run), so neighbours restored after it cannot
// add the bonus to stats that already carry it.

#include "battle/buildings/bonuses/unique_bonus_ledger.h"
#include "battle/units/scalers/building_bonus_trackers.h"
#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class BaseBuildingData;
class BuildingRuntime;
class BuildingSlot;

class AdjacentBuildingBonusTracker : public ICountBonusTracker {
  public:
    AdjacentBuildingBonusTracker(const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime,
                                 BuildingSlot& slot, const BaseBuildingData* target);

    int CurrentCount() const override { return _currentCount; }
    Event<int>& OnCountChanged() override { return _countChanged; }

    void Recalculate();
    void RestoreCount();
    void UnsubscribeFromSlots() { _slotConnections.Clear(); }

  private:
    int CountAdjacentBuildings() const;
    void OnNeighborBuildingChanged();

    const BuildingUpgradeModules& _bonusModules;
    const std::vector<BuildingSlot*> _neighborSlots;
    const BaseBuildingData* _targetBuildingData;
    UniqueBonusLedger _ledger;
    Event<int> _countChanged;
    int _currentCount = 0;
    bool _isLive = false;
    Connections _slotConnections;
};

}  // namespace quorvane
