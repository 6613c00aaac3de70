/*
 * Turns a count of neighbour slots into stat multipliers on the building's shared unit, and keeps
 * its own record of what it has applied. A slot event leads to a fresh count, and a changed count
 * goes to ApplyCount, which works out a target per stat, moves the unit by the difference and
 * raises the event. RestoreCount fills the same record without touching the unit. Slot events are
 * ignored until one of those two has run.
 */
#include "battle/buildings/bonuses/empty_neighbor_bonus_tracker.h"

#include "battle/board/building_slot.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/shared_unit.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/unit_stat_modules.h"
#include "engine/base/log.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace quorvane {

EmptyNeighborBonusTracker::EmptyNeighborBonusTracker(
    const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime, BuildingSlot& slot,
    const std::vector<const BaseBuildingUpgradeModule*>& occupiedNeighborsBonusModules)
    : _bonusModules(bonusModules),
      _buildingRuntime(runtime),
      _buildingSlot(slot),
      _occupiedNeighborsBonusModules(occupiedNeighborsBonusModules) {
    // The number sent with the event is dropped, since while reversed the count that matters is a
    // different one; the handler counts again itself.
    _slotConnection =
        slot.OnEmptyNeighborCountChanged.Connect([this](int) { HandleEmptyNeighborCountChanged(); });
}

int EmptyNeighborBonusTracker::CountBonusNeighbors() const {
    if (!IsReversed())
        return _buildingSlot.EmptyNeighborCount();
    const auto& neighbors = _buildingSlot.Neighbors();
    return static_cast<int>(std::count_if(neighbors.begin(), neighbors.end(), [](const BuildingSlot* slot) {
        return slot->Building() != nullptr;
    }));
}

// Applies even when the count is the same as before. That lets a caller use it after the list of
// occupied-neighbour modules has changed, when the targets differ although the count may not.
void EmptyNeighborBonusTracker::ApplyCount(int count) {
    _isLive = true;
    // Stored before the event below, so a listener that reads CurrentCount sees the new value.
    // Without a shared unit, the count is still stored and announced.
    _currentCount = count;
    if (SharedUnit* unit = _buildingRuntime.SharedUnit()) {
        OrderedMap<UnitStatType, float> targets = CollectMultipliers(count);
        // A stat the modules in use no longer name goes back to 0: the authored bonus once reversed.
        for (const auto& [stat, applied] : _appliedMultipliers)
            if (targets.find(stat) == targets.end())
                targets[stat] = 0;
        for (const auto& [stat, target] : targets) {
            // With a summed share of 0.1 and a count going from 2 to 3, the target is 0.3, the
            // record holds 0.2 and the unit gains 0.1. A stat applied for the first time relies on
            // its new entry reading as 0.
            const float delta = target - _appliedMultipliers[stat];
            if (delta != 0)
                unit->UnitStats().ChangeStatMultipliers(stat, delta);
            _appliedMultipliers[stat] = target;
            if (IsReversed())
                log::Debug("[Rune] {}: {} occupied adjacent slots, {} bonus +{:.0f}%",
                           _buildingRuntime.BuildingData().Guid(), count,
                           boost::describe::enum_to_string(stat, ""), target * 100.0f);
        }
    }
    _countChanged(count);
}

void EmptyNeighborBonusTracker::RestoreCount() {
    _isLive = true;
    _currentCount = CountBonusNeighbors();
    // The old record is dropped whole, so no stat from an earlier set of modules survives in it.
    // It stays empty without a shared unit, as nothing can have been applied.
    _appliedMultipliers.clear();
    if (_buildingRuntime.SharedUnit() != nullptr)
        _appliedMultipliers = CollectMultipliers(_currentCount);
    _countChanged(_currentCount);
}

// Per stat, the sum of the shares of the modules in use, times the count.
OrderedMap<UnitStatType, float> EmptyNeighborBonusTracker::CollectMultipliers(int count) const {
    // Summed first because the record has one entry per stat. Modules of 0.05 and 0.1 for one stat
    // at a count of 3 give a single target of 0.45.
    OrderedMap<UnitStatType, float> sums;
    const auto add = [&](const BaseBuildingUpgradeModule* module) {
        if (const auto* m = dynamic_cast<const MultiplyStatUnitBuildingUpgradeModule*>(module))
            sums[m->StatType()] += m->Multiplier();
    };
    if (IsReversed())
        for (const BaseBuildingUpgradeModule* module : _occupiedNeighborsBonusModules)
            add(module);
    else
        for (const auto& module : _bonusModules)
            add(module.get());
    OrderedMap<UnitStatType, float> targets;
    for (const auto& [stat, sum] : sums)
        targets[stat] = sum * static_cast<float>(count);
    return targets;
}

void EmptyNeighborBonusTracker::HandleEmptyNeighborCountChanged() {
    if (!_isLive)
        return;
    const int count = CountBonusNeighbors();
    // Only a changed count passes. A switch to or from the reversed mode that leaves the number
    // equal is not noticed here and needs a direct ApplyCount.
    if (count != _currentCount)
        ApplyCount(count);
}

}  // namespace quorvane
