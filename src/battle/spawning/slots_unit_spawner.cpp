/*
 * Maps each definition to its marker's node once, in the constructor, then answers SpawnUnit with
 * a lookup, a random shift, a pooled unit and its shared stats. The map holds plain pointers, so
 * the nodes and definitions must outlive the spawner.
 */
#include "battle/spawning/slots_unit_spawner.h"

#include "battle/units/base_unit.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/unit_pool_manager.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

namespace quorvane {

SlotsUnitSpawner::SlotsUnitSpawner(std::span<UnitSpawnerSlot* const> spawnSlots,
                                   UnitPoolManager& unitPoolManager,
                                   SharedUnitRepository& sharedUnitRepository, float spawnRadius)
    : _unitPoolManager(unitPoolManager),
      _sharedUnitRepository(sharedUnitRepository),
      _spawnRadius(spawnRadius) {
    for (UnitSpawnerSlot* slot : spawnSlots)
        if (slot != nullptr && slot->UnitData() != nullptr)
            _spawnTransformByUnitData[slot->UnitData()] = &slot->GetNode();
}

BaseUnit* SlotsUnitSpawner::SpawnUnit(const UnitData& unitData) {
    const auto marker = _spawnTransformByUnitData.find(&unitData);
    if (marker == _spawnTransformByUnitData.end()) {
        log::Error("[SlotsUnitSpawner] No marker for {}", unitData.Guid());
        return nullptr;
    }
    UniformRandom& random = UniformRandom::Current();
    glm::vec3 position = marker->second->WorldPosition();
    // Half the radius goes each way: a radius of 1 shifts x and z by up to 0.5, over a square
    // rather than a circle. The height stays the marker's.
    position.x += random.Range(-_spawnRadius / 2, _spawnRadius / 2);
    position.z += random.Range(-_spawnRadius / 2, _spawnRadius / 2);
    BaseUnit* unit = _unitPoolManager.Get(unitData, position);
    // The pool may have no unit to give, so callers can get null even for a definition with a
    // marker.
    if (unit != nullptr)
        unit->Init(_sharedUnitRepository.GetSharedUnit(unitData));
    return unit;
}

}  // namespace quorvane
