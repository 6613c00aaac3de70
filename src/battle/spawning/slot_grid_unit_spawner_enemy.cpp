/*
 * Goes through a wave slot by slot, takes a pooled unit for each offset of the group's formation,
 * binds it to the shared stats of its definition and scales it. SpawnUnitsToGrid empties the boss
 * list, SpawnGroup fills it as units appear, and the boss fight receives it after the last slot.
 */
#include "battle/spawning/slot_grid_unit_spawner_enemy.h"

#include "battle/boss/boss_fight_controller.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"

namespace quorvane {

SlotGridUnitSpawnerEnemy::SlotGridUnitSpawnerEnemy(const SlotGridSpawnPatternsSettings& spawnPatternsSettings,
                                                   UnitPoolManager& unitPoolManager,
                                                   BaseSharedUnitFactory& enemySharedUnitFactory,
                                                   BossFightController* bossFightController)
    : _spawnPatternsSettings(spawnPatternsSettings),
      _unitPoolManager(unitPoolManager),
      _enemySharedUnitRepository(std::make_unique<SharedUnitRepository>(enemySharedUnitFactory)),
      _bossFightController(bossFightController) {}

// Defined here because the header only declares SharedUnitRepository, and the unique_ptr needs the
// complete type to delete it.
SlotGridUnitSpawnerEnemy::~SlotGridUnitSpawnerEnemy() = default;

void SlotGridUnitSpawnerEnemy::SpawnUnitsToGrid(WaveSpawnSlots waveSpawnSlots,
                                                const StatsMultiplierData& multipliers) {
    // Cleared for a wave without bosses too, so the list and the flag never describe an earlier
    // wave.
    _spawnedBosses.clear();
    _isBossSpawned = false;
    for (const WaveSpawnSlotData& slot : waveSpawnSlots)
        SpawnGroup(slot, multipliers);
    if (_spawnedBosses.empty())
        return;
    _isBossSpawned = true;
    if (_bossFightController != nullptr)
        _bossFightController->SetBosses(_spawnedBosses);
}

void SlotGridUnitSpawnerEnemy::SpawnGroup(const WaveSpawnSlotData& slot,
                                          const StatsMultiplierData& multipliers) {
    const int cells = static_cast<int>(_spawnPatternsSettings.EnemyCellPositions().size());
    // A bad cell costs only its own group; the other slots still spawn. With 9 cells the valid
    // indices are 0 to 8.
    if (slot.CellIndex() < 0 || slot.CellIndex() >= cells) {
        log::Error("[SlotGridUnitSpawnerEnemy] Cell {} of {} has no position on the enemy grid",
                   slot.CellIndex(), slot.UnitData().Guid());
        return;
    }
    const glm::vec3 centre = _spawnPatternsSettings.GetEnemyCellPosition(slot.CellIndex());
    // Fetched once per group, so its units all point at the same shared stats.
    SharedUnit& shared = _enemySharedUnitRepository->GetSharedUnit(slot.UnitData());
    const bool isBoss = slot.UnitData().EnemyCategory() == EnemyCategory::BOSS;
    for (const glm::vec3& offset : _spawnPatternsSettings.GetSpawnPoints(slot.UnitsAmount())) {
        // Only depth is mirrored: a centre at z 10 and an offset of z 2 put the unit at z 8.
        const glm::vec3 position{centre.x + offset.x, centre.y + offset.y, centre.z - offset.z};
        BaseUnit* unit = _unitPoolManager.Get(slot.UnitData(), position);
        // The pool may return no unit; the group is then one smaller and the rest still appear.
        if (unit == nullptr)
            continue;
        // Init comes before the multipliers, so they are applied to a unit that already has its
        // shared stats.
        unit->Init(shared);
        unit->ApplyHealthMultiplier(multipliers.HealthMultiplier());
        unit->ApplyDamageMultiplier(multipliers.DamageMultiplier());
        unit->ApplyCastleDamageMultiplier(multipliers.CastleDamageMultiplier());
        if (Ability* secondary = unit->SecondaryAbility())
            secondary->Activate();
        if (isBoss)
            _spawnedBosses.push_back(unit);
    }
}

}  // namespace quorvane
