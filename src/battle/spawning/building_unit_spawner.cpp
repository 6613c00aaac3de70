/*
 * Keeps the slot markers in a grid for lookup by position and fields units from the pool, for one
 * building or for the whole board. SpawnAllUnitsToCapacity leads the board's buildings through its
 * passes, while SpawnUnitsForBuilding turns a shared unit's amount into positions and takes a
 * pooled unit for each through SpawnUnitFromBuilding. Markers, board and pool are raw pointers
 * that are not deleted here, so they must outlive their use.
 */
#include "battle/spawning/building_unit_spawner.h"

#include "battle/spawning/building_spawn_board.h"
#include "battle/spawning/slot_grid_spawn_layout.h"
#include "battle/spawning/units_amount_strategy.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {

void BuildingUnitSpawner::SetSpawnerSlots(std::vector<SlotGridSpawnPoint*> slots) {
    _spawnerSlots = std::move(slots);
    // The first loop finds the size: markers at (0,0) and (2,1) give 3 columns of depth 2, with
    // the other four places null.
    int width = 0, depth = 0;
    for (const SlotGridSpawnPoint* slot : _spawnerSlots)
        if (slot != nullptr && slot->GridPosition().x >= 0 && slot->GridPosition().y >= 0) {
            width = std::max(width, slot->GridPosition().x + 1);
            depth = std::max(depth, slot->GridPosition().y + 1);
        }
    _slotsArray.assign(static_cast<std::size_t>(width),
                       std::vector<SlotGridSpawnPoint*>(static_cast<std::size_t>(depth), nullptr));
    // The same test as in the sizing loop keeps each index inside the array; markers with a
    // negative position get no place in it.
    for (SlotGridSpawnPoint* slot : _spawnerSlots)
        if (slot != nullptr && slot->GridPosition().x >= 0 && slot->GridPosition().y >= 0)
            _slotsArray[static_cast<std::size_t>(slot->GridPosition().x)]
                       [static_cast<std::size_t>(slot->GridPosition().y)] = slot;
}

SlotGridSpawnPoint* BuildingUnitSpawner::SpawnerSlotAt(int x, int y) const {
    // Before any slots are set the array is empty, so every position gives null.
    if (x < 0 || y < 0 || x >= static_cast<int>(_slotsArray.size()))
        return nullptr;
    const auto& column = _slotsArray[static_cast<std::size_t>(x)];
    return y < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(y)] : nullptr;
}

void BuildingUnitSpawner::SpawnAllUnitsToCapacity() {
    if (_buildingSlotGrid == nullptr) {
        log::Error("[BuildingUnitSpawner] No board to field units from");
        return;
    }
    // Each pass covers the whole board before the next starts, so amounts are settled before any
    // unit is fielded, and the old units are cleared before new ones are requested. The list is
    // fetched once, so the passes work on the same buildings.
    const std::vector<IUnitSpawnBuilding*> spawners = _buildingSlotGrid->UnitSpawnBuildings();
    for (IUnitSpawnBuilding* building : spawners)
        if (UnitsAmountStrategy* amount = building->UnitsAmount())
            amount->PrepareForSpawn();
    for (IMirrorBuilding* mirror : _buildingSlotGrid->MirrorBuildings())
        mirror->DespawnMirrorUnits();
    for (IUnitSpawnBuilding* building : spawners)
        building->DespawnUnits();
    for (IUnitSpawnBuilding* building : spawners)
        building->SpawnUnits();
}

std::vector<BaseUnit*> BuildingUnitSpawner::SpawnUnitsForBuilding(SharedUnit& sharedUnit,
                                                                  const glm::vec3& buildingWorldPosition) {
    std::vector<BaseUnit*> units;
    // The cast drops the fraction, so an amount of 3.9 asks the formation for 3 points.
    const int amount =
        static_cast<int>(sharedUnit.UnitStats().GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value());
    // Pattern points are offsets from the building. A unit that could not be fielded is left out,
    // so the result may be shorter than the amount and holds no nulls.
    for (const glm::vec3& offset : _spawnPatternsSettings.GetSpawnPoints(amount))
        if (BaseUnit* unit = SpawnUnitFromBuilding(sharedUnit, buildingWorldPosition + offset))
            units.push_back(unit);
    return units;
}

BaseUnit* BuildingUnitSpawner::SpawnUnitFromBuilding(SharedUnit& sharedUnit, const glm::vec3& spawnPosition) {
    if (_unitPoolManager == nullptr)
        return nullptr;
    // The pool is asked by unit data, and Init then ties the unit to this building's shared unit;
    // callers must expect null.
    BaseUnit* unit = _unitPoolManager->Get(sharedUnit.UnitData(), spawnPosition);
    if (unit != nullptr)
        unit->Init(sharedUnit);
    return unit;
}

void BuildingUnitSpawner::DespawnAliveUnits(std::span<BaseUnit* const> units) {
    // Readiness is tested before health is read, and a unit at 0 health is skipped so that it is
    // not returned a second time.
    for (BaseUnit* unit : units)
        if (unit != nullptr && unit->IsReady() && unit->HealthPoints().CurrentHealthPoints() > 0)
            unit->ReturnToPool();
}

}  // namespace quorvane
