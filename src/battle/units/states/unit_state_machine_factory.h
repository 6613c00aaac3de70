#pragma once
// Gives each pooled unit its behaviour machine when it is built: enemies get the board's buildings and
// castle to walk to.

#include "defs/units/unit_types.h"

#include <memory>

namespace quorvane {

class BaseUnit;
class BaseUnitStateMachine;
class IBuildingTargets;
class IDamageable;

class UnitStateMachineFactory {
  public:
    UnitStateMachineFactory(IBuildingTargets* buildings = nullptr, IDamageable* castle = nullptr)
        : _buildingTargetRepository(buildings), _castle(castle) {}
    virtual ~UnitStateMachineFactory() = default;

    virtual std::unique_ptr<BaseUnitStateMachine> GetUnitStateMachine(BaseUnit& unit, UnitType unitType);

  private:
    IBuildingTargets* _buildingTargetRepository;
    IDamageable* _castle;
};

}  // namespace quorvane
