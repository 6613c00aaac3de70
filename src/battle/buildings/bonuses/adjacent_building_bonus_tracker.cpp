/*
 * Turns the number of matching neighbour buildings into stat changes through the ledger. Slot
 * events lead to Recalculate, but are ignored until Recalculate or RestoreCount has been called
 * once from outside. The first applies the bonus, the second only records it as applied.
 */
#include "battle/buildings/bonuses/adjacent_building_bonus_tracker.h"

#include "battle/board/building_slot.h"
#include "battle/buildings/base_building.h"

namespace quorvane {

AdjacentBuildingBonusTracker::AdjacentBuildingBonusTracker(const BuildingUpgradeModules& bonusModules,
                                                           BuildingRuntime& runtime, BuildingSlot& slot,
                                                           const BaseBuildingData* target)
    : _bonusModules(bonusModules),
      _neighborSlots(slot.Neighbors()),
      _targetBuildingData(target),
      _ledger(runtime) {
    for (BuildingSlot* neighbor : _neighborSlots) {
        _slotConnections +=
            neighbor->OnBuildingPlaced.Connect([this](BaseBuilding&) { OnNeighborBuildingChanged(); });
        _slotConnections +=
            neighbor->OnBuildingDestroyed.Connect([this](BaseBuilding&) { OnNeighborBuildingChanged(); });
    }
}

void AdjacentBuildingBonusTracker::Recalculate() {
    _isLive = true;
    const int count = CountAdjacentBuildings();
    // An unchanged count touches no stat and raises no event. Otherwise the ledger gets the new
    // total, not the difference: going from 1 to 2 neighbours passes 2.
    if (count == _currentCount)
        return;
    _currentCount = count;
    _ledger.ApplyDeltaModifiers(_bonusModules, static_cast<float>(count));
    _countChanged(count);
}

// Has no early return, so listeners hear the count even when it is 0.
void AdjacentBuildingBonusTracker::RestoreCount() {
    _isLive = true;
    _currentCount = CountAdjacentBuildings();
    _ledger.SyncAppliedValues(_bonusModules, static_cast<float>(_currentCount));
    _countChanged(_currentCount);
}

int AdjacentBuildingBonusTracker::CountAdjacentBuildings() const {
    if (_targetBuildingData == nullptr)
        return 0;
    int count = 0;
    for (const BuildingSlot* neighbor : _neighborSlots) {
        const BaseBuilding* building = neighbor->Building();
        // Cards are compared by address, and IsConstructed comes first because BuildingData
        // dereferences the card pointer.
        if (building != nullptr && building->IsConstructed() &&
            &building->BuildingData() == _targetBuildingData)
            ++count;
    }
    return count;
}

void AdjacentBuildingBonusTracker::OnNeighborBuildingChanged() {
    if (_isLive)
        Recalculate();
}

}  // namespace quorvane
