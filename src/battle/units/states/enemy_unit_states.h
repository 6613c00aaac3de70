/*
 * Build move chooses between the closest building and the castle, and both move states yield to
 * the follow state as soon as the unit has an unforced target. The two attack states force their
 * own target on the unit's target holder, and that forced flag is what tells a building or castle
 * from a unit found by targeting. The states switch through the machine interface and borrow the
 * buildings, castle and unit they are given.
 */
#pragma once
// The enemy's way through the board: player units first, then the closest building, then the castle, which
// it attacks by blowing itself up.

#include "battle/combat/damageable.h"
#include "battle/units/states/unit_state.h"

namespace quorvane {

class BaseUnit;
class IBuildingTargets;

// What the enemy states ask of their machine.
class ICastleAttackStateMachine {
  public:
    virtual ~ICastleAttackStateMachine() = default;
    virtual IUnitState* BuildMoveState() = 0;
    virtual IUnitState* BuildAttackState() = 0;
    virtual IUnitState* CastleMoveState() = 0;
    virtual IUnitState* CastleAttackState() = 0;
    // This and the next two are also members of BaseUnitStateMachine; EnemyStateMachine overrides
    // both sets at once and forwards to the base.
    virtual IUnitState* TargetFollowState() = 0;
    virtual IUnitState* NoTargetState() = 0;
    virtual void SetState(IUnitState* newState) = 0;
};

// With neither a building it can harm nor a castle, the unit stays in this state and gets no move
// order.
class EnemyBuildMoveState : public IUnitState {
  public:
    EnemyBuildMoveState(ICastleAttackStateMachine& stateMachine, IBuildingTargets* buildings,
                        IDamageable* castle, BaseUnit& unit)
        : _stateMachine(stateMachine), _buildingTargetRepository(buildings), _castle(castle), _unit(unit) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    ICastleAttackStateMachine& _stateMachine;
    // May be null, which counts as having no building.
    IBuildingTargets* _buildingTargetRepository;
    IDamageable* _castle;
    BaseUnit& _unit;
    float _castRange = 0;
    float _enterTime = 0;
};

class EnemyBuildAttackState : public IUnitState {
  public:
    EnemyBuildAttackState(ICastleAttackStateMachine& stateMachine, IBuildingTargets* buildings,
                          BaseUnit& unit)
        : _stateMachine(stateMachine), _buildingTargetRepository(buildings), _unit(unit) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    ICastleAttackStateMachine& _stateMachine;
    IBuildingTargets* _buildingTargetRepository;
    BaseUnit& _unit;
    // A handle, not a pointer, since the building can go away during the attack; Update checks it
    // every time and Exit drops it.
    DamageableHandle _currentTarget;
    float _castRange = 0;
};

class EnemyCastleMoveState : public IUnitState {
  public:
    // Compared with the distance less the unit's body radius: a body of radius 0.4 attacks from
    // about 0.9.
    static constexpr float CASTLE_TOUCH_DISTANCE = 0.5f;

    EnemyCastleMoveState(ICastleAttackStateMachine& stateMachine, IDamageable* castle, BaseUnit& unit)
        : _stateMachine(stateMachine), _castle(castle), _unit(unit) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    ICastleAttackStateMachine& _stateMachine;
    IDamageable* _castle;
    BaseUnit& _unit;
    float _enterTime = 0;
};

// All the work happens on entry, and the castle must not be null there; castle move checks that
// before switching.
class EnemyCastleAttackState : public IUnitState {
  public:
    EnemyCastleAttackState(ICastleAttackStateMachine& stateMachine, IDamageable* castle, BaseUnit& unit)
        : _stateMachine(stateMachine), _castle(castle), _unit(unit) {}
    void Enter() override;

  private:
    ICastleAttackStateMachine& _stateMachine;
    IDamageable* _castle;
    BaseUnit& _unit;
};

}  // namespace quorvane
