/*
 * Counts the buildings in the repository that pass the matcher and applies the bonus modules that
 * many times through the ledger. Added and removed buildings both trigger a full recount rather
 * than a step up or down. Recalculate moves the stats and reports a changed count, while
 * RestoreCount only records the values and reports in any case.
 */
#include "battle/buildings/bonuses/global_building_count_bonus_tracker.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"

#include <algorithm>

namespace quorvane {

GlobalBuildingCountBonusTracker::GlobalBuildingCountBonusTracker(
    const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime, BuildingRepository& repository,
    std::function<bool(const BaseBuilding&)> isMatchingBuilding)
    : _bonusModules(bonusModules),
      _buildingRepository(repository),
      _isMatchingBuilding(std::move(isMatchingBuilding)),
      _ledger(runtime) {
    _repositoryConnections +=
        repository.OnBuildingAdded.Connect([this](BaseBuilding&) { OnBuildingChanged(); });
    // The removed building is not excluded from the recount, which therefore relies on the
    // repository having dropped it from its list before raising this event.
    _repositoryConnections +=
        repository.OnBuildingRemoved.Connect([this](BaseBuilding&) { OnBuildingChanged(); });
}

void GlobalBuildingCountBonusTracker::Recalculate() {
    _isLive = true;
    const int count = CountMatchingBuildings();
    // The count starts at 0, so a first recalculation that finds no match makes the tracker live
    // but raises no event.
    if (count == _currentCount)
        return;
    _currentCount = count;
    _ledger.ApplyDeltaModifiers(_bonusModules, static_cast<float>(count));
    _countChanged(count);
}

void GlobalBuildingCountBonusTracker::RestoreCount() {
    _isLive = true;
    _currentCount = CountMatchingBuildings();
    _ledger.SyncAppliedValues(_bonusModules, static_cast<float>(_currentCount));
    _countChanged(_currentCount);
}

int GlobalBuildingCountBonusTracker::CountMatchingBuildings() const {
    // Calling an empty std::function throws, so a tracker without a matcher counts nothing.
    if (!_isMatchingBuilding)
        return 0;
    const auto& buildings = _buildingRepository.Buildings();
    return static_cast<int>(
        std::count_if(buildings.begin(), buildings.end(),
                      [&](const BaseBuilding* building) { return _isMatchingBuilding(*building); }));
}

void GlobalBuildingCountBonusTracker::OnBuildingChanged() {
    if (_isLive)
        Recalculate();
}

}  // namespace quorvane
