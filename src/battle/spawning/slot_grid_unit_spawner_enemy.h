#pragma once
// Fields a wave on the enemy grid: each group stands round its cell's authored position in the formation
// for its size, mirrored in depth since the enemies face the player's side, and every unit carries the
// wave's multipliers. Enemies share stats per definition through a repository of the spawner's own, so
// no bonus of the player's side or of summons reaches them. The wave's bosses go to the boss fight in one
// hand-over.
//
// A group larger than every formation fields the largest formation: the spawner places one unit per
// offset the settings return, never more.

#include "battle/waves/wave_spawn_patterns_data.h"
#include "battle/waves/wave_types.h"

#include <memory>
#include <vector>

namespace quorvane {

class BaseSharedUnitFactory;
class BaseUnit;
class BossFightController;
class SharedUnitRepository;
class SlotGridSpawnPatternsSettings;
class UnitPoolManager;

class SlotGridUnitSpawnerEnemy {
  public:
    // Without a boss fight the bosses fight on with no bar and no music.
    SlotGridUnitSpawnerEnemy(const SlotGridSpawnPatternsSettings& spawnPatternsSettings,
                             UnitPoolManager& unitPoolManager, BaseSharedUnitFactory& enemySharedUnitFactory,
                             BossFightController* bossFightController);
    ~SlotGridUnitSpawnerEnemy();

    void SpawnUnitsToGrid(WaveSpawnSlots waveSpawnSlots, const StatsMultiplierData& multipliers);
    bool IsBossSpawned() const { return _isBossSpawned; }
    // The bosses of the latest wave, in spawn order.
    const std::vector<BaseUnit*>& SpawnedBosses() const { return _spawnedBosses; }
    SharedUnitRepository& SharedUnits() const { return *_enemySharedUnitRepository; }

  private:
    void SpawnGroup(const WaveSpawnSlotData& slot, const StatsMultiplierData& multipliers);

    const SlotGridSpawnPatternsSettings& _spawnPatternsSettings;
    UnitPoolManager& _unitPoolManager;
    std::unique_ptr<SharedUnitRepository> _enemySharedUnitRepository;
    BossFightController* _bossFightController;
    std::vector<BaseUnit*> _spawnedBosses;
    bool _isBossSpawned = false;
};

}  // namespace quorvane
