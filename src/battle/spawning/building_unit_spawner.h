#pragma once
// Fields the player's units of one board: each building's group stands round the building in the
// formation for its size, with the building's own shared unit, and waits for the fight. Before each
// placement phase after a fight the whole board is fielded anew. Each board has its own spawner (the
// arena opponent's too); no multipliers are applied to the player's side.

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace quorvane {

class BaseUnit;
class IBuildingSpawnBoard;
class SharedUnit;
class SlotGridSpawnPatternsSettings;
class SlotGridSpawnPoint;
class UnitPoolManager;

class BuildingUnitSpawner {
  public:
    BuildingUnitSpawner(const SlotGridSpawnPatternsSettings& spawnPatternsSettings,
                        UnitPoolManager* unitPoolManager)
        : _spawnPatternsSettings(spawnPatternsSettings), _unitPoolManager(unitPoolManager) {}

    void SetBuildingSlotGrid(IBuildingSpawnBoard* grid) { _buildingSlotGrid = grid; }
    // The board's slot markers, indexed by their grid position: an array as wide and as deep as the
    // largest position, with a later marker on a taken position replacing the earlier one.
    void SetSpawnerSlots(std::vector<SlotGridSpawnPoint*> slots);
    // The marker at a grid position; none outside the array or where no slot stands.
    SlotGridSpawnPoint* SpawnerSlotAt(int x, int y) const;
    void SetUnitPoolManager(UnitPoolManager* pool) { _unitPoolManager = pool; }

    // Rolls the random amounts, clears the mirror copies and every building's units, then fields every
    // unit-spawn building's group again.
    void SpawnAllUnitsToCapacity();
    // A group of the whole UNITS_AMOUNT, truncated, round the building's position.
    std::vector<BaseUnit*> SpawnUnitsForBuilding(SharedUnit& sharedUnit,
                                                 const glm::vec3& buildingWorldPosition);
    // One unit at the position (a graveyard's).
    BaseUnit* SpawnUnitFromBuilding(SharedUnit& sharedUnit, const glm::vec3& spawnPosition);
    // The living ones back to the pool; the dead went back when they died.
    static void DespawnAliveUnits(std::span<BaseUnit* const> units);

  private:
    const SlotGridSpawnPatternsSettings& _spawnPatternsSettings;
    UnitPoolManager* _unitPoolManager;
    IBuildingSpawnBoard* _buildingSlotGrid = nullptr;
    std::vector<SlotGridSpawnPoint*> _spawnerSlots;
    std::vector<std::vector<SlotGridSpawnPoint*>> _slotsArray;  // [x][y]
};

}  // namespace quorvane
