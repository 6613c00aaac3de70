/*
 * Gives each devourer one turn: find a victim, take a unit from it, apply the devourer's bonus,
 * then wait. Process and Next call each other directly when a turn finds no victim, and through
 * the clock otherwise. Victims are looked up only when the turn comes, so each turn sees the
 * counts and slots that earlier ones left.
 */
#include "battle/buildings/processing/neighbour_unit_devour_processor.h"

#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/kinds/building_units_holder.h"
#include "battle/buildings/kinds/unit_spawn_building.h"
#include "battle/buildings/processing/unique_bonus_modules.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <limits>

namespace quorvane {
namespace {

// The type test here is what makes the static_cast in ProcessDevours valid.
bool IsDevourer(const BaseBuilding& building) {
    return dynamic_cast<const UnitSpawnBuilding*>(&building) != nullptr &&
           BonusOfType(building, UniqueBonusType::DEVOUR_NEIGHBOUR_UNIT) != nullptr;
}

float UnitsAmount(SharedUnit& unit) {
    return unit.UnitStats().GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value();
}

// Accepts null, as an empty slot gives, because the cast then yields null too. Devourers are
// refused, so detaching a victim never takes away a building still waiting in _devourers.
bool CanBeDevoured(const BaseBuilding* building) {
    const auto* spawn = dynamic_cast<const UnitSpawnBuilding*>(building);
    if (spawn == nullptr || !spawn->HasSpawnableUnits() || IsDevourer(*spawn))
        return false;
    SharedUnit* unit = spawn->Runtime().SharedUnit();
    return unit != nullptr && unit->UnitData().UnitsAmountType() == UnitsAmountType::DEFAULT &&
           UnitsAmount(*unit) >= NeighbourUnitDevourProcessor::MIN_UNITS_AMOUNT;
}

}  // namespace

void NeighbourUnitDevourProcessor::ProcessDevours(std::function<void()> onComplete) {
    Begin(std::move(onComplete));
    _devourers.clear();
    for (BaseBuilding* building : _buildingPlacementSystem.Repository().Buildings())
        if (IsDevourer(*building))
            _devourers.push_back(static_cast<UnitSpawnBuilding*>(building));
    Next(0);
}

void NeighbourUnitDevourProcessor::Next(std::size_t index) {
    if (index < _devourers.size())
        Process(index);
    else
        Complete();
}

void NeighbourUnitDevourProcessor::Process(std::size_t index) {
    UnitSpawnBuilding& devourer = *_devourers[index];
    UnitSpawnBuilding* victim = FindVictim(devourer);
    if (victim == nullptr) {
        Next(index + 1);
        return;
    }
    SharedUnit& victimUnit = *victim->Runtime().SharedUnit();
    // A squad of 2 falls to 1 and stays; a squad of 1 falls to 0 and is detached. The victim is
    // not touched again after this step.
    victimUnit.UnitStats().DecreaseFinalStat(UnitStatType::UNITS_AMOUNT, DEVOURED_UNITS_AMOUNT);
    if (UnitsAmount(victimUnit) < MIN_UNITS_AMOUNT)
        _buildingPlacementSystem.DetachBuilding(
            _buildingPlacementSystem.SlotGrid().GetSlot(victim->Runtime().SlotGridPosition()));
    // Not null, since only buildings holding this bonus enter the list.
    const UniqueBonusHolder& bonus = *BonusOfType(devourer, UniqueBonusType::DEVOUR_NEIGHBOUR_UNIT);
    ApplyBonusModulesWithEffect(bonus, devourer.Runtime());
    ShowBonusApplied(devourer, bonus, _buildingPlacementSystem.SlotGrid());
    Wait(DEVOUR_DELAY, [this, index] { Next(index + 1); });
}

// The neighbour owning the unit nearest to the devourer; the first found wins a tie.
UnitSpawnBuilding* NeighbourUnitDevourProcessor::FindVictim(const UnitSpawnBuilding& devourer) const {
    const BuildingSlotGrid& grid = _buildingPlacementSystem.SlotGrid();
    const glm::vec3 devourerPosition = devourer.GetNode().WorldPosition();
    UnitSpawnBuilding* victim = nullptr;
    // Starting from infinity, a candidate whose holder has no units is never chosen, even though
    // its count stat passed the test.
    float nearest = std::numeric_limits<float>::infinity();
    for (const GridPosition position : grid.GetNeighborPositions(devourer.Runtime().SlotGridPosition())) {
        BaseBuilding* building = grid.GetSlot(position).Building();
        if (!CanBeDevoured(building))
            continue;
        auto* candidate = static_cast<UnitSpawnBuilding*>(building);
        for (const BaseUnit* unit : candidate->UnitsHolder()->Units()) {
            const glm::vec3 offset = unit->Position() - devourerPosition;
            // The squared distance orders units as the true one would, without a square root: an
            // offset of (3, 0, 4) gives 25 for a distance of 5.
            const float distance = glm::dot(offset, offset);
            if (distance < nearest) {
                nearest = distance;
                victim = candidate;
            }
        }
    }
    return victim;
}

}  // namespace quorvane
