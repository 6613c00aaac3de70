/*
 * Scales unit and ability stats by the number of units in the neighbouring slots. Slot events keep
 * one units-count subscription per neighbour that has units, and both slot events and count
 * changes end in Recalculate once the tracker is live. Recalculate applies the summed modules
 * times the count through the ledger, while RestoreCount only records those values as applied. The
 * module lists are held by reference and read anew each time, so they must outlive the tracker.
 */
#include "battle/buildings/bonuses/adjacent_units_count_bonus_tracker.h"

#include "battle/board/building_slot.h"
#include "battle/buildings/base_building.h"
#include "battle/units/shared_unit.h"
#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/unit_stat_modules.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"

#include <boost/describe/enum_to_string.hpp>

#include <cmath>

namespace quorvane {
namespace {

// Null for an empty slot, a building not yet constructed, or one whose runtime has no shared unit;
// callers treat all three as no units.
SharedUnit* UnitsOf(const BuildingSlot& slot) {
    const BaseBuilding* building = slot.Building();
    return building != nullptr && building->IsConstructed() ? building->Runtime().SharedUnit() : nullptr;
}

// Counting and subscribing both fetch the stat here, so the value watched is the value counted.
StatValue& GetUnitsAmountStat(SharedUnit& unit) {
    return unit.UnitStats().GetFinalStat(UnitStatType::UNITS_AMOUNT,
                                         unit.UnitData().GetStat(UnitStatType::UNITS_AMOUNT));
}

// A stat with no entry reads as 0, and the lookup adds none to the ledger's map.
template <class Map, class Stat>
float Read(const Map& map, Stat stat) {
    const auto it = map.find(stat);
    return it == map.end() ? 0.0f : it->second;
}

}  // namespace

AdjacentUnitsCountBonusTracker::AdjacentUnitsCountBonusTracker(
    const BuildingUpgradeModules& bonusModules, BuildingRuntime& runtime, BuildingSlot& slot,
    const std::vector<const BaseBuildingUpgradeModule*>& runtimeBonusModules)
    : _bonusModules(bonusModules),
      _buildingRuntime(runtime),
      _neighborSlots(slot.Neighbors()),
      _runtimeBonusModules(runtimeBonusModules),
      _ledger(runtime) {
    SubscribeToSlots();
    // Buildings already standing raise no placement event for this tracker, so their units counts
    // are subscribed to here.
    SubscribeToExistingBuildingStats();
}

void AdjacentUnitsCountBonusTracker::SubscribeToSlots() {
    for (BuildingSlot* neighbor : _neighborSlots) {
        _slotConnections += neighbor->OnBuildingPlaced.Connect(
            [this](BaseBuilding& building) { OnNeighborBuildingPlaced(building); });
        _slotConnections += neighbor->OnBuildingDestroyed.Connect(
            [this, neighbor](BaseBuilding&) { OnNeighborBuildingDestroyed(*neighbor); });
    }
}

void AdjacentUnitsCountBonusTracker::SubscribeToExistingBuildingStats() {
    for (BuildingSlot* neighbor : _neighborSlots)
        TrySubscribeToUnitsStat(*neighbor);
}

// The event names only the building, so its slot is searched for by address. The recount runs even
// if no slot matches or the building has no units.
void AdjacentUnitsCountBonusTracker::OnNeighborBuildingPlaced(BaseBuilding& building) {
    if (BuildingSlot* slot = FindSlotForBuilding(building))
        TrySubscribeToUnitsStat(*slot);
    OnNeighborUnitsAmountChanged();
}

BuildingSlot* AdjacentUnitsCountBonusTracker::FindSlotForBuilding(const BaseBuilding& building) const {
    for (BuildingSlot* neighbor : _neighborSlots)
        if (neighbor->Building() == &building)
            return neighbor;
    return nullptr;
}

void AdjacentUnitsCountBonusTracker::OnNeighborBuildingDestroyed(BuildingSlot& slot) {
    TryUnsubscribeFromUnitsStat(slot);
    OnNeighborUnitsAmountChanged();
}

void AdjacentUnitsCountBonusTracker::Recalculate() {
    _isLive = true;
    const int count = CountAdjacentUnits();
    // Stops here when the count is the same, so a change of modules alone has to go through
    // ApplyDeltaModifiers directly.
    if (count == _currentCount)
        return;
    _currentCount = count;
    ApplyDeltaModifiers(count);
    _countChanged(count);
}

// Passes the ledger full targets, not differences. Two modules of 0.05 on one stat sum to 0.1, and
// with 4 adjacent units the target is 0.4.
void AdjacentUnitsCountBonusTracker::ApplyDeltaModifiers(int count) {
    for (const auto& [stat, sum] : CollectUnitMultipliers()) {
        const float target = sum * static_cast<float>(count);
        // Has to be read before the ledger call, which brings the applied value up to the target.
        // It only decides whether to log; a target of 0.4 is logged as +40%.
        const bool changes = target != Read(_ledger.AppliedUnitMultipliers(), stat);
        _ledger.ApplyUnitStatDelta(stat, target);
        if (changes && !_runtimeBonusModules.empty() && _buildingRuntime.SharedUnit() != nullptr)
            log::Debug("[Rune] {}: {} adjacent units, {} bonus +{:.0f}%",
                       _buildingRuntime.BuildingData().Guid(), count,
                       boost::describe::enum_to_string(stat, ""), target * 100.0f);
    }
    for (const auto& [stat, sum] : CollectAbilityMultipliers())
        _ledger.ApplyAbilityStatDelta(stat, sum * static_cast<float>(count));
}

void AdjacentUnitsCountBonusTracker::RestoreCount() {
    _isLive = true;
    _currentCount = CountAdjacentUnits();
    SyncAppliedMultipliers();
    _countChanged(_currentCount);
}

// Records only what the building has: unit stats need a shared unit, ability stats a main ability.
// Without them the ledger's record stays as it was.
void AdjacentUnitsCountBonusTracker::SyncAppliedMultipliers() {
    const float count = static_cast<float>(_currentCount);
    if (_buildingRuntime.SharedUnit() != nullptr)
        for (const auto& [stat, sum] : CollectUnitMultipliers())
            _ledger.SyncUnitMultiplier(stat, sum * count);
    if (_buildingRuntime.GetAbility(AbilityTargetType::MAIN) != nullptr)
        for (const auto& [stat, sum] : CollectAbilityMultipliers())
            _ledger.SyncAbilityMultiplier(stat, sum * count);
}

int AdjacentUnitsCountBonusTracker::CountAdjacentUnits() const {
    int count = 0;
    // Each neighbour's count is cut to a whole number before adding, so two neighbours at 2.6 give
    // 4, not 5.
    for (const BuildingSlot* neighbor : _neighborSlots)
        if (SharedUnit* unit = UnitsOf(*neighbor))
            count += static_cast<int>(std::trunc(GetUnitsAmountStat(*unit).Value()));
    return count;
}

// The cast picks out the unit multiply modules and passes over other kinds. Modules for the same
// stat add up rather than compound: 0.1 and 0.15 give 0.25.
OrderedMap<UnitStatType, float> AdjacentUnitsCountBonusTracker::CollectUnitMultipliers() const {
    OrderedMap<UnitStatType, float> sums;
    const auto add = [&](const BaseBuildingUpgradeModule* module) {
        if (const auto* unit = dynamic_cast<const MultiplyStatUnitBuildingUpgradeModule*>(module))
            sums[unit->StatType()] += unit->Multiplier();
    };
    for (const auto& module : _bonusModules)
        add(module.get());
    for (const BaseBuildingUpgradeModule* module : _runtimeBonusModules)
        add(module);
    return sums;
}

// Walks the same two lists for the ability modules, so one list can hold both kinds.
OrderedMap<AbilityStatType, float> AdjacentUnitsCountBonusTracker::CollectAbilityMultipliers() const {
    OrderedMap<AbilityStatType, float> sums;
    const auto add = [&](const BaseBuildingUpgradeModule* module) {
        if (const auto* ability = dynamic_cast<const MultiplyStatAbilityBuildingUpgradeModule*>(module))
            sums[ability->StatType()] += ability->Percent();
    };
    for (const auto& module : _bonusModules)
        add(module.get());
    for (const BaseBuildingUpgradeModule* module : _runtimeBonusModules)
        add(module);
    return sums;
}

void AdjacentUnitsCountBonusTracker::TrySubscribeToUnitsStat(BuildingSlot& slot) {
    // The old entry has to go first, because emplace leaves an existing key alone and the slot
    // would stay tied to the previous building's stat. A slot without units ends up with no entry.
    TryUnsubscribeFromUnitsStat(slot);
    if (SharedUnit* unit = UnitsOf(slot))
        _subscribedStats.emplace(&slot, GetUnitsAmountStat(*unit).OnValueChanged.Connect(
                                            [this](StatValue&) { OnNeighborUnitsAmountChanged(); }));
}

// Until the tracker is live, changes are dropped without loss, since the first Recalculate or
// RestoreCount counts all slots afresh.
void AdjacentUnitsCountBonusTracker::OnNeighborUnitsAmountChanged() {
    if (_isLive)
        Recalculate();
}

}  // namespace quorvane
