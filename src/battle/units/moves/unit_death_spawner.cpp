/*
 * Listens for its unit's death while enabled and then places a group of pooled units around the
 * spot. The pool and the shared unit both come from the side named in the spawned definition, not
 * from the dying unit's side. Every unit of the group is initialised with the same shared unit.
 */
#include "battle/units/moves/unit_death_spawner.h"

#include "battle/units/base_unit.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/side_unit_spawn_provider.h"
#include "battle/units/unit_pool_manager.h"
#include "defs/units/unit_data.h"
#include "engine/platform/uniform_random.h"

namespace quorvane {

void UnitDeathSpawner::Inject(SideUnitSpawnProvider& sideUnitSpawnProvider) {
    _sideUnitSpawnProvider = &sideUnitSpawnProvider;
}

void UnitDeathSpawner::OnCreated() {
    _unit = GetNode().GetComponent<BaseUnit>();
}

void UnitDeathSpawner::OnEnabled() {
    if (_unit != nullptr)
        _died = _unit->OnDied().Connect([this] { OnDied(); });
}

void UnitDeathSpawner::OnDisabled() {
    _died.Disconnect();
}

void UnitDeathSpawner::OnDied() {
    const UnitData* data = _unitData.Get();
    if (data == nullptr || _sideUnitSpawnProvider == nullptr)
        return;
    const UnitType side = data->UnitType();
    SharedUnit& shared = _sideUnitSpawnProvider->GetSharedUnitRepository(side).GetSharedUnit(*data);
    UnitPoolManager& pools = _sideUnitSpawnProvider->GetPoolManager(side);
    // Read before the spawns: a spawned unit's Init may run handlers that move or end this one.
    const glm::vec3 center = _unit->Position();
    // An amount of zero or less spawns nothing, and a null from the pool skips just that unit.
    for (int i = 0; i < _amount; ++i) {
        // The axes are drawn separately, so the area is a square: with radius 0.5 a corner lies
        // about 0.71 from the centre.
        const float x = UniformRandom::Current().Range(-_spawnRadius, _spawnRadius);
        const float z = UniformRandom::Current().Range(-_spawnRadius, _spawnRadius);
        if (BaseUnit* spawned = pools.Get(*data, center + glm::vec3(x, 0, z)))
            spawned->Init(shared);
    }
}

}  // namespace quorvane
