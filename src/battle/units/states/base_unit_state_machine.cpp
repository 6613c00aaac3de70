/*
 * Holds one unit's current state and moves it to the next through Exit and then Enter; before the
 * first SetState, Update does nothing.
 */
#include "battle/units/states/base_unit_state_machine.h"

#include "battle/units/states/common_unit_states.h"
#include "engine/base/log.h"

namespace quorvane {

BaseUnitStateMachine::BaseUnitStateMachine(BaseUnit& unit)
    : _unit(unit),
      _targetFollowState(std::make_unique<TargetFollowUnitState>(unit, *this)),
      _targetAttackState(std::make_unique<TargetAttackUnitState>(unit, *this)),
      _stunState(std::make_unique<StunUnitState>(unit)),
      _spawningWaitState(std::make_unique<UnitSpawningWaitState>()) {}

BaseUnitStateMachine::~BaseUnitStateMachine() = default;

void BaseUnitStateMachine::SetState(IUnitState* newState) {
    if (newState == nullptr) {
        log::Error("New state is null");
        return;
    }
    if (newState == _currentState)
        return;
    if (_currentState != nullptr)
        _currentState->Exit();
    // Stored before Enter runs, and Enter comes last, so a state may switch again from inside its
    // own Enter: it is exited normally and the nested choice stands.
    _currentState = newState;
    newState->Enter();
}

void BaseUnitStateMachine::Update() {
    if (_currentState != nullptr)
        _currentState->Update();
}

}  // namespace quorvane
