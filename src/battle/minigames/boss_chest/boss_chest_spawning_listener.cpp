/*
 * Filters removals from the enemy repository down to mini-bosses and bosses and asks the manager
 * for a chest at the unit's position. The manager may still refuse the request.
 */
#include "battle/minigames/boss_chest/boss_chest_spawning_listener.h"

#include "battle/minigames/boss_chest/boss_chest_manager.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/wave_system.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"

namespace quorvane {

// The repository is dereferenced here and kept as a reference, so the enemy repository must exist
// before this listener is built.
BossChestSpawningListener::BossChestSpawningListener(UnitRepositoryFactory& repositories,
                                                     BossChestManager& manager, WaveSystem& waveSystem)
    : _unitRepository(*repositories.GetRepository(UnitType::ENEMY)),
      _manager(manager),
      _waveSystem(waveSystem) {}

void BossChestSpawningListener::Initialize() {
    _unitRemoved = _unitRepository.OnUnitRemoved.Connect([this](BaseUnit& unit) { OnUnitRemoved(unit); });
}

void BossChestSpawningListener::Dispose() {
    _unitRemoved.Disconnect();
}

void BossChestSpawningListener::OnUnitRemoved(BaseUnit& unit) {
    // The null test has to precede the category lookup, which reads through Data().
    if (_waveSystem.IsLastWave() || unit.Data() == nullptr)
        return;
    const EnemyCategory category = unit.Data()->EnemyCategory();
    if (category != EnemyCategory::MINI_BOSS && category != EnemyCategory::BOSS)
        return;
    _manager.SpawnChest(unit.GetNode().WorldPosition());
}

}  // namespace quorvane
