#pragma once
// The states every unit has: waiting where it was spawned until the fight begins, walking to its target,
// attacking it, and standing stunned.

#include "battle/units/states/unit_state.h"

#include <glm/vec3.hpp>

namespace quorvane {

class BaseUnit;
class BaseUnitStateMachine;
class IDamageable;

// Shared reads of the states.
struct UnitStateReads {
    // The final CAST_RANGE of the unit's main ability, 1 without one.
    static float CastRange(BaseUnit& unit);
    static float DistanceTo(BaseUnit& unit, IDamageable& target);
    static IDamageable* Target(BaseUnit& unit);
    static float Now(BaseUnit& unit);
};

class UnitSpawningWaitState : public IUnitState {};

class TargetFollowUnitState : public IUnitState {
  public:
    TargetFollowUnitState(BaseUnit& unit, BaseUnitStateMachine& stateMachine)
        : _unit(unit), _stateMachine(stateMachine) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    BaseUnit& _unit;
    BaseUnitStateMachine& _stateMachine;
    float _castRange = 0;
    float _enterTime = 0;
};

class TargetAttackUnitState : public IUnitState {
  public:
    TargetAttackUnitState(BaseUnit& unit, BaseUnitStateMachine& stateMachine)
        : _unit(unit), _stateMachine(stateMachine) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    BaseUnit& _unit;
    BaseUnitStateMachine& _stateMachine;
    float _castRange = 0;
};

class StunUnitState : public IUnitState {
  public:
    explicit StunUnitState(BaseUnit& unit) : _unit(unit) {}
    void Enter() override;
    void Exit() override;

  private:
    BaseUnit& _unit;
};

}  // namespace quorvane
