/*
 * Turns the sandbox's settings into a running fight and back again. StartSimulation spawns the
 * attackers, then the defenders, and only then starts the battle; StopSimulation returns the units
 * to their pools and then ends it. The running flag is tested in these two alone, so the other
 * public steps, called directly, act whatever its state.
 */
#include "tools/sandbox/battle_simulation_controller.h"

#include "battle/battle.h"
#include "battle/spawning/slots_unit_spawner.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "tools/sandbox/battle_simulation_config.h"
#include "tools/sandbox/battle_simulation_system.h"

namespace quorvane {

SlotsUnitSpawner* BattleSimulationUnitSpawnerRepository::GetSpawner(UnitType side) const {
    switch (side) {
        case UnitType::PLAYER:
            return &_playerSpawner;
        case UnitType::ENEMY:
            return &_enemySpawner;
    }
    // Reached only by a value that is neither side; SpawnUnitsOfType then fields nothing.
    return nullptr;
}

BattleSimulationController::BattleSimulationController(BattleSimulationUnitSpawnerRepository& spawners,
                                                       BattleSimulationSystem& system, Battle& battle)
    : _spawners(spawners), _system(system), _battle(battle) {}

void BattleSimulationController::StartSimulation() {
    if (_isSimulationRunning)
        return;
    _isSimulationRunning = true;
    SpawnAllUnits();
}

void BattleSimulationController::StopSimulation() {
    if (!_isSimulationRunning)
        return;
    _isSimulationRunning = false;
    ClearAllUnits();
}

void BattleSimulationController::SpawnAllUnits() {
    SpawnAttackerUnits();
    SpawnDefenderUnits();
    ActivateAllUnits();
}

void BattleSimulationController::SpawnAttackerUnits() {
    for (const auto& [entry, count] : _system.AttackerUnitsAmount())
        SpawnUnitsOfType(*entry, count, UnitType::ENEMY);
}

void BattleSimulationController::SpawnDefenderUnits() {
    for (const auto& [entry, count] : _system.DefenderUnitsAmount())
        SpawnUnitsOfType(*entry, count, UnitType::PLAYER);
}

void BattleSimulationController::ActivateAllUnits() {
    // The battle's own start: every ready unit of the player's side, then of the enemy's, over copies of
    // the lists, to its target-follow state.
    _battle.StartFight();
}

void BattleSimulationController::SpawnUnitsOfType(const UnitBattleSimulationData& entry, int amount,
                                                  UnitType side) {
    if (amount <= 0)
        return;
    const UnitData* unit = side == UnitType::PLAYER ? entry.Defender() : entry.Attacker();
    SlotsUnitSpawner* spawner = _spawners.GetSpawner(side);
    if (unit == nullptr || spawner == nullptr)
        return;
    // A spawn that gives no unit back does not end the loop, so fewer units than the amount may be
    // fielded.
    for (int i = 0; i < amount; ++i)
        if (BaseUnit* spawned = spawner->SpawnUnit(*unit))
            OverrideUnitStats(*spawned, entry);
}

void BattleSimulationController::OverrideUnitStats(BaseUnit& unit, const UnitBattleSimulationData& entry) {
    // The stats are keyed by the entry's address, so the entry must be the very one the system
    // holds and not a copy. Without stats for it the unit keeps the numbers it was spawned with.
    const auto stats = _system.UnitStats().find(&entry);
    if (stats != _system.UnitStats().end())
        unit.OverrideSimulationStats(stats->second);
}

void BattleSimulationController::ClearAllUnits() {
    // Both lists are copied before the first return, so the loops do not depend on what a return
    // does to the battle's own lists. The fight is ended only after both sides are back.
    const std::vector<BaseUnit*> enemies = _battle.EnemyUnits().Units();
    const std::vector<BaseUnit*> players = _battle.PlayerUnits().Units();
    ReturnUnitsToPool(enemies);
    ReturnUnitsToPool(players);
    _battle.EndFight();
}

void BattleSimulationController::ReturnUnitsToPool(const std::vector<BaseUnit*>& units) {
    for (BaseUnit* unit : units)
        _battle.UnitPools(unit->Side()).Return(*unit);
}

}  // namespace quorvane
