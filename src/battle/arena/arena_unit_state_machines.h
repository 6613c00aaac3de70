#pragma once
// Units of both arena sides behave like a stage's enemies: they fight the opposing units they meet, else
// march on the opposing buildings and strike the opposing castle. The player's jungle protector keeps its
// shield while any opposing unit lives, then walks to the opposing castle.

#include "battle/units/states/unit_state_machines.h"

namespace quorvane {

class UnitCountTracker;

// The stage enemy's machine aimed at the other board; a stationary unit gets no idle state.
class ArenaUnitStateMachine final : public EnemyStateMachine {
  public:
    ArenaUnitStateMachine(BaseUnit& unit, IBuildingTargets* opponentBuildings, IDamageable* opponentCastle)
        : EnemyStateMachine(unit, opponentBuildings, opponentCastle) {}
};

class ArenaJungleProtectorProtectedIdleState final : public IUnitState {
  public:
    ArenaJungleProtectorProtectedIdleState(ICastleAttackStateMachine& stateMachine, BaseUnit& unit,
                                           JungleProtectorStateController& controller,
                                           const UnitCountTracker* opponentUnitCountTracker)
        : _stateMachine(stateMachine),
          _unit(unit),
          _stateController(controller),
          _opponentUnitCountTracker(opponentUnitCountTracker) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    ICastleAttackStateMachine& _stateMachine;
    BaseUnit& _unit;
    JungleProtectorStateController& _stateController;
    const UnitCountTracker* _opponentUnitCountTracker;
};

class ArenaJungleProtectorStateMachine final : public JungleProtectorStateMachine,
                                               public ICastleAttackStateMachine {
  public:
    ArenaJungleProtectorStateMachine(BaseUnit& unit, IDamageable* opponentCastle,
                                     const UnitCountTracker* opponentUnitCountTracker);

    IUnitState* ProtectedIdleState() override { return &_arenaProtectedIdle; }
    // A protector never attacks buildings: both building states lead to the castle.
    IUnitState* BuildMoveState() override { return &_castleMove; }
    IUnitState* BuildAttackState() override { return &_castleMove; }
    IUnitState* CastleMoveState() override { return &_castleMove; }
    IUnitState* CastleAttackState() override { return &_castleAttack; }
    IUnitState* TargetFollowState() override { return JungleProtectorStateMachine::TargetFollowState(); }
    IUnitState* NoTargetState() override { return JungleProtectorStateMachine::NoTargetState(); }
    void SetState(IUnitState* newState) override { JungleProtectorStateMachine::SetState(newState); }

  private:
    EnemyCastleMoveState _castleMove;
    EnemyCastleAttackState _castleAttack;
    ArenaJungleProtectorProtectedIdleState _arenaProtectedIdle;
};

}  // namespace quorvane
