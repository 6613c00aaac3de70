#pragma once
// What re-spawning the player's units needs of the board: its unit-spawn buildings that name a unit to
// field and its mirror buildings, each in slot order (x outer, y inner). The board supplies it.

#include <vector>

namespace quorvane {

class UnitsAmountStrategy;

class IUnitSpawnBuilding {
  public:
    virtual ~IUnitSpawnBuilding() = default;
    // Null when the building fields a fixed group.
    virtual UnitsAmountStrategy* UnitsAmount() = 0;
    // Its units holder returns its living units to the pool and forgets them all.
    virtual void DespawnUnits() = 0;
    // Fields its group at the building through the spawner and tags each unit with the building.
    virtual void SpawnUnits() = 0;
};

class IMirrorBuilding {
  public:
    virtual ~IMirrorBuilding() = default;
    virtual void DespawnMirrorUnits() = 0;
};

class IBuildingSpawnBoard {
  public:
    virtual ~IBuildingSpawnBoard() = default;
    virtual std::vector<IUnitSpawnBuilding*> UnitSpawnBuildings() = 0;
    virtual std::vector<IMirrorBuilding*> MirrorBuildings() = 0;
};

}  // namespace quorvane
