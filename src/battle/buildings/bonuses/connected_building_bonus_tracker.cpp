/*
 * Measures the group of buildings linked to its own slot and turns the size into an on/off bonus.
 * Both repository events lead to Recalculate, which compares the new state with the last one,
 * moves the stats through the ledger and then raises the event. RestoreCount takes the same walk
 * but only records what the stats already carry.
 */
#include "battle/buildings/bonuses/connected_building_bonus_tracker.h"

#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"

#include <deque>
#include <set>

namespace quorvane {

ConnectedBuildingBonusTracker::ConnectedBuildingBonusTracker(const BuildingUpgradeModules& bonusModules,
                                                             BuildingRuntime& runtime,
                                                             BuildingRepository& repository,
                                                             BuildingSlotGrid& grid,
                                                             const BaseBuildingData& ownData, int threshold)
    : _bonusModules(bonusModules),
      _buildingRuntime(runtime),
      _buildingSlotGrid(grid),
      _ownBuildingData(ownData),
      _threshold(threshold),
      _ledger(runtime) {
    _repositoryConnections +=
        repository.OnBuildingAdded.Connect([this](BaseBuilding&) { OnBuildingChanged(); });
    _repositoryConnections += repository.OnBuildingRemoved.Connect([this](BaseBuilding& building) {
        // The exclusion lasts for this one synchronous recalculation. It is cleared right after,
        // so that no later walk compares slots with the address of a building that has gone.
        _excludedBuilding = &building;
        OnBuildingChanged();
        _excludedBuilding = nullptr;
    });
}

void ConnectedBuildingBonusTracker::Recalculate() {
    _isLive = true;
    // With a threshold of 3, the building and two linked neighbours count 3 and turn the bonus on;
    // losing one of them gives 2 and turns it off. A fourth changes nothing, as the bonus does not
    // scale.
    const bool active = ComputeConnectedCount() >= _threshold;
    if (active == _isActive)
        return;
    // Set before the ledger call, because GetEffectFactor reads it to give 1 or 0.
    _isActive = active;
    _ledger.ApplyDeltaModifiers(_bonusModules, GetEffectFactor());
    _activeStateChanged(active);
}

void ConnectedBuildingBonusTracker::RestoreCount() {
    _isLive = true;
    _isActive = ComputeConnectedCount() >= _threshold;
    // Recording factor 1 for an active bonus lets a later switch to 0 take away exactly the full
    // value.
    _ledger.SyncAppliedValues(_bonusModules, GetEffectFactor());
    _activeStateChanged(_isActive);
}

// Breadth first over the grid from the building's own slot, side by side only.
int ConnectedBuildingBonusTracker::ComputeConnectedCount() const {
    const GridPosition start = _buildingRuntime.SlotGridPosition();
    // The own slot enters without the checks below, so the count is at least 1, even while the
    // building itself is not yet constructed.
    std::set<GridPosition> visited{start};
    std::deque<GridPosition> queue{start};
    int count = 0;
    while (!queue.empty()) {
        const GridPosition position = queue.front();
        queue.pop_front();
        ++count;
        for (const GridPosition neighbor : _buildingSlotGrid.GetNeighborPositions(position)) {
            if (visited.count(neighbor) != 0)
                continue;
            const BaseBuilding* building = _buildingSlotGrid.GetSlot(neighbor).Building();
            // The data is compared by address: a neighbour belongs to the group only when it
            // refers to the very same data object. A rejected slot also ends the path, so
            // buildings beyond it count only if another path reaches them.
            if (building == nullptr || building == _excludedBuilding || !building->IsConstructed() ||
                &building->BuildingData() != &_ownBuildingData)
                continue;
            // Marked when queued, not when taken out. In a two by two block the far corner is
            // reachable through two slots, and would otherwise be queued and counted twice.
            visited.insert(neighbor);
            queue.push_back(neighbor);
        }
    }
    return count;
}

void ConnectedBuildingBonusTracker::OnBuildingChanged() {
    if (_isLive)
        Recalculate();
}

}  // namespace quorvane
