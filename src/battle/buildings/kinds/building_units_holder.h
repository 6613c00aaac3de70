#pragma once
// The squad of a unit-spawn building or of a mirror's copy: the units it fielded through the board's
// spawner and has not yet sent back. Spawning appends, so a caller that wants a fresh squad despawns
// first; despawning returns the living units to their pool and forgets the dead, whose own death takes
// them back.
//
// Units are pooled, and a fallen one may already fight for another building when this one despawns, so
// the squad holds each unit's life by handle: a unit that went back to its pool is no longer listed.

#include "engine/base/handle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {

class BaseUnit;
class BuildingRuntime;
class BuildingUnitSpawner;
class SharedUnit;

class BuildingUnitsHolder {
  public:
    explicit BuildingUnitsHolder(BuildingUnitSpawner& unitSpawner) : _unitSpawner(unitSpawner) {}

    // Whether a unit of the squad is still in its life.
    bool HasUnits() const;
    // The squad's units still in their life, in spawn order.
    std::vector<BaseUnit*> Units() const;

    // A squad of the runtime's shared unit, its whole UNITS_AMOUNT, round the position, each unit tagged
    // with the runtime. Nothing when the runtime has no shared unit.
    void SpawnUnits(BuildingRuntime& runtime, const glm::vec3& buildingWorldPosition);
    void DespawnUnits();

    // The squad's secondary abilities active while the board fights, inactive otherwise.
    void SetSecondaryAbilitiesActive(bool active) const;
    // The squad's skins shown as active or not, with its building's.
    void SetSkinsActiveState(bool isActive) const;

  private:
    BuildingUnitSpawner& _unitSpawner;
    std::vector<Handle<BaseUnit>> _units;
};

}  // namespace quorvane
