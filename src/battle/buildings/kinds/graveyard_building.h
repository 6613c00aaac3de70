#pragma once
// A graveyard holds no squad: while the board fights it counts the deaths of allied units of other kinds
// and raises one unit of its own kind near itself for every DEATHS_REQUIRED of them (0 or less: never).
// The count starts from 0 at every fight. Raised units count as ability-spawned, so they go back to their
// pool before the next placement phase. A graveyard destroyed in a fight keeps counting until the fight
// ends, since its subscription is not on its node.

#include "battle/buildings/base_building.h"
#include "engine/base/event.h"

#include <memory>

namespace quorvane {

class AbilitySpawnedUnitsTracker;
class BaseUnit;
class BuildingUnitSpawner;
class GraveyardBuildingData;
class Node;
class UnitRepository;

class GraveyardBuilding : public BaseBuilding {
  public:
    static constexpr float SPAWN_RADIUS = 0.3f;

    void Construct(const GraveyardBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                   UnitRepository& allyUnitRepository, BuildingUnitSpawner& unitSpawner,
                   AbilitySpawnedUnitsTracker& abilitySpawnedUnitsTracker);

    void OnCreated() override;
    void OnDestroyed() override;
    void SetBuildingState(BuildingState state) override;
    // A mirror never copies a graveyard.
    bool HasSpawnableUnits() const override { return false; }

    const quorvane::GraveyardBuildingData* GraveyardBuildingData() const { return _graveyardBuildingData; }
    int DeathCounter() const { return _deathCounter; }
    bool IsCountingDeaths() const { return _isCountingDeaths; }

  private:
    void StartCountingDeaths();
    void StopCountingDeaths();
    void OnAllyRemoved(BaseUnit& unit);
    void RaiseUnit();

    Node* _spawnPoint = nullptr;
    UnitRepository* _allyUnitRepository = nullptr;
    BuildingUnitSpawner* _unitSpawner = nullptr;
    AbilitySpawnedUnitsTracker* _abilitySpawnedUnitsTracker = nullptr;
    int _deathCounter = 0;
    bool _isCountingDeaths = false;
    const quorvane::GraveyardBuildingData* _graveyardBuildingData = nullptr;
    Connection _allyRemoved;
    BOOST_DESCRIBE_CLASS(GraveyardBuilding, (BaseBuilding), (), (), ())
};

}  // namespace quorvane
