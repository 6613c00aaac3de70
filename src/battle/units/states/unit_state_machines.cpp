/*
 * Wires each machine's own states to the shared ones and carries out the player's idle and the
 * jungle protector's walk and shield. The three machines start in the spawning wait, which does
 * nothing, so the first switch out of it comes from outside. The no-target state is where each
 * machine's behaviour begins: build move, idle or the forward walk. The protector's two states
 * work on one controller, which the walk sets up before either uses it.
 */
#include "battle/units/states/unit_state_machines.h"

#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "battle/units/states/common_unit_states.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_health_point_indicator.h"
#include "core/values/stat_value.h"
#include "defs/units/unit_data.h"
#include "engine/physics/nav_agent.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

namespace quorvane {

// The states receive the machine while it is still being built, which holds because their
// constructors only store the reference.
EnemyStateMachine::EnemyStateMachine(BaseUnit& unit, IBuildingTargets* buildings, IDamageable* castle)
    : BaseUnitStateMachine(unit),
      _buildMove(*this, buildings, castle, unit),
      _buildAttack(*this, buildings, unit),
      _castleMove(*this, castle, unit),
      _castleAttack(*this, castle, unit) {
    _initialState = SpawningWaitState();
    _noTargetState = &_buildMove;
}

void PlayerIdleState::Enter() {
    _unit.Animation().SetMoving(false);
    _unit.Movement().Stop();
}

void PlayerIdleState::Update() {
    if (UnitStateReads::Target(_unit) == nullptr)
        return;
    // A stationary unit skips the follow state and goes straight to the attack, whatever the
    // distance.
    _stateMachine.SetState(_unit.Data()->IsStationary() ? _stateMachine.TargetAttackState()
                                                        : _stateMachine.TargetFollowState());
}

PlayerStateMachine::PlayerStateMachine(BaseUnit& unit) : BaseUnitStateMachine(unit), _idle(*this, unit) {
    _initialState = SpawningWaitState();
    _noTargetState = &_idle;
}

// The attack state asks for this when its target leaves the cast range, so a stationary unit drops
// to idle and gets no walking order. A unit without Data counts as mobile.
IUnitState* PlayerStateMachine::TargetFollowState() {
    if (_unit.Data() != nullptr && _unit.Data()->IsStationary())
        return &_idle;
    return BaseUnitStateMachine::TargetFollowState();
}

void JungleProtectorStateController::Setup(UnitHealthPoints& healthPoints, float damageReductionPercent,
                                           UnitHealthPointIndicator* healthPointIndicator, Node& unitNode) {
    _healthPoints = &healthPoints;
    _damageReductionPercent = damageReductionPercent;
    _healthPointIndicator = healthPointIndicator;
    _regularStateContainer = unitNode.Find("RegularState");
    _protectedStateContainer = unitNode.Find("ProtectedState");
}

// The flag is kept even when the template has neither container, so IsProtected still tells the
// state.
void JungleProtectorStateController::ShowLook(bool isProtected) {
    _isProtected = isProtected;
    if (_regularStateContainer != nullptr)
        _regularStateContainer->SetActive(!isProtected);
    if (_protectedStateContainer != nullptr)
        _protectedStateContainer->SetActive(isProtected);
}

// Clears the shield as well as the look: the machine is used again at later spawns, and the unit
// may have ended its last life protected.
void JungleProtectorStateController::EnterRegularState() {
    ShowLook(false);
    if (_healthPointIndicator != nullptr)
        _healthPointIndicator->SetEnabled(false);
    if (_healthPoints != nullptr)
        _healthPoints->SetDamageReductionPercent(0);
}

void JungleProtectorStateController::EnterProtectedState() {
    ShowLook(true);
    if (_healthPointIndicator != nullptr)
        _healthPointIndicator->SetEnabled(true);
    if (_healthPoints != nullptr)
        _healthPoints->SetDamageReductionPercent(_damageReductionPercent);
}

void JungleProtectorMoveForwardState::Enter() {
    UnitStats& stats = _unit.SharedUnit()->UnitStats();
    const float distance = stats.GetFinalStat(UnitStatType::FORWARD_DISTANCE, 0).Value();
    // Done on the first entry only, so the child lookups and the base reduction percent are kept
    // for later spawns, while the distance above is read at each entry.
    if (!_stateController.IsSetUp())
        _stateController.Setup(
            _unit.HealthPoints(), stats.GetBaseStat(UnitStatType::DAMAGE_REDUCTION_PERCENT, 0),
            _unit.GetNode().GetComponentInChildren<UnitHealthPointIndicator>(), _unit.GetNode());
    _stateController.EnterRegularState();
    // Always along positive Z, whichever way the unit faces: from z 2 with a distance of 6 it
    // heads for z 8 and counts as arrived from about z 7.7. A sideways offset counts towards that
    // distance too.
    _targetPosition = _unit.Position() + glm::vec3(0, 0, distance);
    _unit.Animation().SetMoving(true);
    if (!_unit.Movement().IsPaused())
        _unit.Movement().SetDestinationForced(_targetPosition);
}

void JungleProtectorMoveForwardState::Update() {
    // The cast relies on this state being built only by JungleProtectorStateMachine, which passes
    // itself in.
    if (glm::distance(_unit.Position(), _targetPosition) <= ARRIVAL_THRESHOLD)
        _stateMachine.SetState(static_cast<JungleProtectorStateMachine&>(_stateMachine).ProtectedIdleState());
}

void JungleProtectorMoveForwardState::Exit() {
    _unit.Animation().SetMoving(false);
    _unit.Movement().Stop();
}

// There is no Update here, so targets are ignored and the shield stays up until a switch from
// outside.
void JungleProtectorProtectedIdleState::Enter() {
    _stateController.EnterProtectedState();
    _unit.Animation().SetMoving(false);
    _unit.Movement().Stop();
}

JungleProtectorStateMachine::JungleProtectorStateMachine(BaseUnit& unit)
    : BaseUnitStateMachine(unit), _moveForward(*this, unit, _controller), _protectedIdle(unit, _controller) {
    _initialState = SpawningWaitState();
    // Any return to the no-target state therefore drops the shield and starts a new walk from
    // where the unit stands.
    _noTargetState = &_moveForward;
}

}  // namespace quorvane
