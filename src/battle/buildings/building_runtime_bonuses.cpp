// The runtime's unique-bonus trackers: which one a card's bonus asks for, how it is made, and the order
// in which a resumed run restores them.

#include "battle/buildings/base_building.h"
#include "battle/buildings/bonuses/adjacent_building_bonus_tracker.h"
#include "battle/buildings/bonuses/adjacent_units_count_bonus_tracker.h"
#include "battle/buildings/bonuses/connected_building_bonus_tracker.h"
#include "battle/buildings/bonuses/empty_neighbor_bonus_tracker.h"
#include "battle/buildings/bonuses/global_building_count_bonus_tracker.h"
#include "battle/buildings/bonuses/inventory_resource_bonus_tracker.h"
#include "battle/buildings/building_runtime.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/unique_bonus_holder.h"

namespace quorvane {

// Folds two cases into one null: a card without a bonus holder, and a holder that reports no
// unique bonus. Every Initialize method below starts from this result, so each needs only the one
// null test before reading the bonus.
const UniqueBonusHolder* BuildingRuntime::ActiveUniqueBonus() const {
    const UniqueBonusHolder* bonus = _baseBuildingData.UniqueBonus();
    return bonus != nullptr && bonus->HasUniqueBonus() ? bonus : nullptr;
}

// Covers the three bonus types that are built on the building's slot; any other type reaches the
// default branch and leaves the building unchanged. The tracker is made before applyBonus is
// looked at, so a restored building has one too, ready for RestoreNeighborBonuses. Call it once
// per building: a second call would put a new tracker in the place of the first and, with
// applyBonus set, apply the bonus from the start again.
void BuildingRuntime::InitializeNeighborBonuses(BuildingSlot& slot, bool applyBonus) {
    const UniqueBonusHolder* bonus = ActiveUniqueBonus();
    if (bonus == nullptr)
        return;
    const BuildingUpgradeModules& modules = bonus->UniqueBonusModules();
    switch (bonus->UniqueBonusType()) {
        case UniqueBonusType::EMPTY_NEIGHBOURS:
            _emptyNeighbor = std::make_unique<quorvane::EmptyNeighborBonusTracker>(
                modules, *this, slot, _occupiedNeighborsRuntimeBonusModules);
            // This tracker takes its first count in two steps, counting and then applying the
            // number, where the others do both in Recalculate.
            if (applyBonus)
                _emptyNeighbor->ApplyCount(_emptyNeighbor->CountBonusNeighbors());
            break;
        case UniqueBonusType::ADJACENT_UNITS:
            _adjacentUnits = std::make_unique<quorvane::AdjacentUnitsCountBonusTracker>(
                modules, *this, slot, _adjacentUnitsRuntimeBonusModules);
            if (applyBonus)
                _adjacentUnits->Recalculate();
            break;
        case UniqueBonusType::ADJACENT_BUILDING:
            _adjacentBuilding = std::make_unique<quorvane::AdjacentBuildingBonusTracker>(
                modules, *this, slot, bonus->AdjacentBuildingBonusTarget());
            if (applyBonus)
                _adjacentBuilding->Recalculate();
            break;
        default:
            break;
    }
}

// The type test comes before the tracked item and the amount per increase are read, so those are
// taken only from a card whose bonus counts an inventory resource.
void BuildingRuntime::InitializeInventoryResourceBonus(GameplayInventorySystem& inventory, bool applyBonus) {
    const UniqueBonusHolder* bonus = ActiveUniqueBonus();
    if (bonus == nullptr || bonus->UniqueBonusType() != UniqueBonusType::INVENTORY_RESOURCE)
        return;
    _inventoryResource = std::make_unique<quorvane::InventoryResourceBonusTracker>(
        bonus->UniqueBonusModules(), *this, inventory, bonus->TrackedInventoryItem(),
        bonus->AmountPerIncrease());
    if (applyBonus)
        _inventoryResource->Recalculate();
}

void BuildingRuntime::InitializeGlobalBuildingBonus(BuildingRepository& repository, bool applyBonus) {
    const UniqueBonusHolder* bonus = ActiveUniqueBonus();
    if (bonus == nullptr)
        return;
    // The matcher doubles as the type test: for a bonus that is neither of the two grid types it
    // is an empty std::function, which converts to false, and no tracker is made. It has to be
    // tested before the move below, which leaves it unspecified.
    BuildingMatcher matcher = CreateGlobalBuildingMatcher(*bonus);
    if (!matcher)
        return;
    _globalBuildingCount = std::make_unique<quorvane::GlobalBuildingCountBonusTracker>(
        bonus->UniqueBonusModules(), *this, repository, std::move(matcher));
    if (applyBonus)
        _globalBuildingCount->Recalculate();
}

void BuildingRuntime::InitializeConnectedBuildingBonus(BuildingRepository& repository, BuildingSlotGrid& grid,
                                                       bool applyBonus) {
    const UniqueBonusHolder* bonus = ActiveUniqueBonus();
    if (bonus == nullptr || bonus->UniqueBonusType() != UniqueBonusType::CONNECTED_BUILDING)
        return;
    // Besides the repository and the grid, this tracker receives the building's own card and the
    // count threshold from the bonus.
    _connectedBuilding = std::make_unique<quorvane::ConnectedBuildingBonusTracker>(
        bonus->UniqueBonusModules(), *this, repository, grid, _baseBuildingData,
        bonus->ConnectedCountThreshold());
    if (applyBonus)
        _connectedBuilding->Recalculate();
}

// The returned matchers capture the target pointer or the type by value, not the bonus, so they do
// not depend on the reference passed in. The target card itself must outlive the matcher.
BuildingRuntime::BuildingMatcher BuildingRuntime::CreateGlobalBuildingMatcher(
    const UniqueBonusHolder& bonus) {
    switch (bonus.UniqueBonusType()) {
        case UniqueBonusType::GRID_BUILDING: {
            const BaseBuildingData* target = bonus.AdjacentBuildingBonusTarget();
            return [target](const BaseBuilding& building) {
                // Cards are compared by address, so a different card with the same contents does
                // not match. A null target gives a matcher that rejects every building, not an
                // empty one, so the tracker is still made. Buildings not yet constructed do not
                // match.
                return target != nullptr && building.IsConstructed() && &building.BuildingData() == target;
            };
        }
        case UniqueBonusType::GRID_BUILDING_TYPE: {
            const BuildingType type = bonus.TargetBuildingType();
            return [type](const BaseBuilding& building) {
                return building.IsConstructed() && building.BuildingData().BuildingType() == type;
            };
        }
        default:
            return {};
    }
}

// Each tracker counts its source as it stands at this moment, so whatever it counts has to be back
// in place before this is called. A building without a unique bonus has no tracker, and all six
// tests pass it by.
void BuildingRuntime::RestoreNeighborBonuses() {
    if (_emptyNeighbor)
        _emptyNeighbor->RestoreCount();
    if (_adjacentUnits)
        _adjacentUnits->RestoreCount();
    if (_adjacentBuilding)
        _adjacentBuilding->RestoreCount();
    if (_inventoryResource)
        _inventoryResource->RestoreCount();
    if (_globalBuildingCount)
        _globalBuildingCount->RestoreCount();
    if (_connectedBuilding)
        _connectedBuilding->RestoreCount();
}

}  // namespace quorvane
