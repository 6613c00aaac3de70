#pragma once
// A unit-spawn building keeps a squad of its card's unit standing on the board: fielded when placed,
// fielded anew whenever the squad size changes (or on a level-up when there is no size stat to follow),
// refilled by the board before every placement phase, with the units' secondary abilities on only in
// fights and their look dimmed and lit with the building's. A squad keeps fighting when its building falls.

#include "battle/buildings/base_building.h"
#include "battle/buildings/kinds/building_units_holder.h"
#include "battle/spawning/building_spawn_board.h"
#include "engine/base/event.h"

#include <memory>

namespace quorvane {

class BuildingUnitSpawner;
class StatValue;
class UnitSpawnBuildingData;

class UnitSpawnBuilding : public BaseBuilding, public IUnitSpawnBuilding {
  public:
    void Construct(const UnitSpawnBuildingData& data, std::unique_ptr<BuildingRuntime> runtime,
                   BuildingUnitSpawner& unitSpawner);

    void OnDestroyed() override;
    void SetBuildingState(BuildingState state) override;
    void OnBuildingPlaced(BuildingSlot& slot, bool isRestore) override;
    void IncreaseLevel() override;
    bool HasSpawnableUnits() const override;
    void SetSkinActiveState(bool isActive) override;

    // IUnitSpawnBuilding, and the board's despawn before the building leaves it.
    UnitsAmountStrategy* UnitsAmount() override;
    void DespawnUnits() override;
    void SpawnUnits() override;
    void RespawnUnits();

    const quorvane::UnitSpawnBuildingData* UnitSpawnBuildingData() const { return _unitSpawnBuildingData; }
    BuildingUnitsHolder* UnitsHolder() const { return _unitsHolder.get(); }

  private:
    std::unique_ptr<BuildingUnitsHolder> _unitsHolder;
    StatValue* _unitsAmountStat = nullptr;
    const quorvane::UnitSpawnBuildingData* _unitSpawnBuildingData = nullptr;
    Connection _unitsAmountChanged;
    BOOST_DESCRIBE_CLASS(UnitSpawnBuilding, (BaseBuilding), (), (), ())
};

}  // namespace quorvane
