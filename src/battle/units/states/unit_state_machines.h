#pragma once
// The three machines: enemies fight units, then buildings, then the castle; player units wait idle for a
// target (a stationary one attacks from where it stands); the jungle protector walks forward and shields
// itself for the rest of its life.

#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/states/enemy_unit_states.h"

namespace quorvane {

class Node;
class UnitHealthPoints;
class UnitHealthPointIndicator;

class EnemyStateMachine : public BaseUnitStateMachine, public ICastleAttackStateMachine {
  public:
    EnemyStateMachine(BaseUnit& unit, IBuildingTargets* buildings, IDamageable* castle);

    IUnitState* BuildMoveState() override { return &_buildMove; }
    IUnitState* BuildAttackState() override { return &_buildAttack; }
    IUnitState* CastleMoveState() override { return &_castleMove; }
    IUnitState* CastleAttackState() override { return &_castleAttack; }
    IUnitState* TargetFollowState() override { return BaseUnitStateMachine::TargetFollowState(); }
    IUnitState* NoTargetState() override { return BaseUnitStateMachine::NoTargetState(); }
    void SetState(IUnitState* newState) override { BaseUnitStateMachine::SetState(newState); }

  private:
    EnemyBuildMoveState _buildMove;
    EnemyBuildAttackState _buildAttack;
    EnemyCastleMoveState _castleMove;
    EnemyCastleAttackState _castleAttack;
};

class PlayerIdleState : public IUnitState {
  public:
    PlayerIdleState(BaseUnitStateMachine& stateMachine, BaseUnit& unit)
        : _stateMachine(stateMachine), _unit(unit) {}
    void Enter() override;
    void Update() override;

  private:
    BaseUnitStateMachine& _stateMachine;
    BaseUnit& _unit;
};

class PlayerStateMachine : public BaseUnitStateMachine {
  public:
    explicit PlayerStateMachine(BaseUnit& unit);
    // A stationary unit's follow is waiting where it stands.
    IUnitState* TargetFollowState() override;
    IUnitState* IdleState() { return &_idle; }

  private:
    PlayerIdleState _idle;
};

// The jungle protector's two looks, and its shield as a damage reduction. The looks are the unit's
// children "RegularState" and "ProtectedState", one shown at a time; a template without them keeps one
// look throughout.
class JungleProtectorStateController {
  public:
    void Setup(UnitHealthPoints& healthPoints, float damageReductionPercent,
               UnitHealthPointIndicator* healthPointIndicator, Node& unitNode);
    bool IsSetUp() const { return _healthPoints != nullptr; }
    void EnterRegularState();
    void EnterProtectedState();
    bool IsProtected() const { return _isProtected; }

  private:
    void ShowLook(bool isProtected);

    Node* _regularStateContainer = nullptr;
    Node* _protectedStateContainer = nullptr;
    UnitHealthPoints* _healthPoints = nullptr;
    UnitHealthPointIndicator* _healthPointIndicator = nullptr;
    float _damageReductionPercent = 0;
    bool _isProtected = false;
};

class JungleProtectorMoveForwardState : public IUnitState {
  public:
    static constexpr float ARRIVAL_THRESHOLD = 0.3f;

    JungleProtectorMoveForwardState(BaseUnitStateMachine& stateMachine, BaseUnit& unit,
                                    JungleProtectorStateController& controller)
        : _stateMachine(stateMachine), _unit(unit), _stateController(controller) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    BaseUnitStateMachine& _stateMachine;
    BaseUnit& _unit;
    JungleProtectorStateController& _stateController;
    glm::vec3 _targetPosition{0.0f};
};

class JungleProtectorProtectedIdleState : public IUnitState {
  public:
    JungleProtectorProtectedIdleState(BaseUnit& unit, JungleProtectorStateController& controller)
        : _unit(unit), _stateController(controller) {}
    void Enter() override;

  private:
    BaseUnit& _unit;
    JungleProtectorStateController& _stateController;
};

class JungleProtectorStateMachine : public BaseUnitStateMachine {
  public:
    explicit JungleProtectorStateMachine(BaseUnit& unit);
    IUnitState* TargetFollowState() override { return &_moveForward; }
    IUnitState* MoveForwardState() { return &_moveForward; }
    virtual IUnitState* ProtectedIdleState() { return &_protectedIdle; }
    JungleProtectorStateController& Controller() { return _controller; }

  private:
    JungleProtectorStateController _controller;
    JungleProtectorMoveForwardState _moveForward;
    JungleProtectorProtectedIdleState _protectedIdle;
};

}  // namespace quorvane
