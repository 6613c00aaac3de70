#pragma once
// Fields and clears the battle sandbox's units. Start spawns, for every entry, its attacker unit on the
// enemy side and its defender unit on the player side as many times as the settings say, each at its
// marker with the entry's numbers, then sends every unit of both sides after its targets; stop returns
// every live unit to its pool. Starting twice or stopping twice does nothing; settings changed while a
// fight runs apply to the next start.
//
// The fight is a battle of two sides as the arena's: each side's units come from pools of that side,
// whatever side their definition was authored for, so any unit can attack or defend.

#include "defs/units/unit_types.h"

#include <vector>

namespace quorvane {

class BaseUnit;
class Battle;
class BattleSimulationSystem;
class SlotsUnitSpawner;
class UnitBattleSimulationData;

class BattleSimulationUnitSpawnerRepository {
  public:
    BattleSimulationUnitSpawnerRepository(SlotsUnitSpawner& enemySpawner, SlotsUnitSpawner& playerSpawner)
        : _enemySpawner(enemySpawner), _playerSpawner(playerSpawner) {}

    SlotsUnitSpawner* GetSpawner(UnitType side) const;

  private:
    SlotsUnitSpawner& _enemySpawner;
    SlotsUnitSpawner& _playerSpawner;
};

class BattleSimulationController {
  public:
    // The battle gives the repositories and each side's pools.
    BattleSimulationController(BattleSimulationUnitSpawnerRepository& spawners,
                               BattleSimulationSystem& system, Battle& battle);

    void StartSimulation();
    void StopSimulation();
    void SpawnAllUnits();
    void SpawnAttackerUnits();
    void SpawnDefenderUnits();
    // Both sides start following targets: the player's units first, then the enemy's.
    void ActivateAllUnits();
    void SpawnUnitsOfType(const UnitBattleSimulationData& entry, int amount, UnitType side);
    void OverrideUnitStats(BaseUnit& unit, const UnitBattleSimulationData& entry);
    void ClearAllUnits();
    void ReturnUnitsToPool(const std::vector<BaseUnit*>& units);

    bool IsSimulationRunning() const { return _isSimulationRunning; }

  private:
    BattleSimulationUnitSpawnerRepository& _spawners;
    BattleSimulationSystem& _system;
    Battle& _battle;
    bool _isSimulationRunning = false;
};

}  // namespace quorvane
