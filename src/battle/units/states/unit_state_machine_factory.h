#pragma once
// Gives each pooled unit its behaviour machine when it is built: enemies get the board's buildings and
// castle to walk to.

#include "defs/units/unit_types.h"

#include <memory>

namespace quorvane {

class BaseUnit;
class BaseUnitStateMachine;
class BuildingTargetRepository;
class IDamageable;

class UnitStateMachineFactory {
  public:
    UnitStateMachineFactory(BuildingTargetRepository* buildings = nullptr, IDamageable* castle = nullptr)
        : _buildingTargetRepository(buildings), _castle(castle) {}
    virtual ~UnitStateMachineFactory() = default;

    virtual std::unique_ptr<BaseUnitStateMachine> GetUnitStateMachine(BaseUnit& unit, UnitType unitType);

  private:
    BuildingTargetRepository* _buildingTargetRepository;
    IDamageable* _castle;
};

}  // namespace quorvane
