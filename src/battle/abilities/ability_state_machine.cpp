/*
 * Drives one ability through its states and forwards the frame tick to the current one.
 */
#include "battle/abilities/ability_state_machine.h"

namespace quorvane {

AbilityStateMachine::AbilityStateMachine(Ability& ability)
    : _inactiveState(*this, ability),
      _activeState(*this, ability),
      _cooldownState(*this, ability),
      _castPendingState(*this, ability),
      _castState(*this, ability),
      _waitForRoundState(*this, ability) {
    SetState(_inactiveState);
}

AbilityStateMachine::~AbilityStateMachine() = default;

void AbilityStateMachine::SetState(BaseAbilityState& newState) {
    if (_currentState != nullptr)
        _currentState->Exit();
    // Recorded before Enter, because Enter may switch again, as the active state does; the nested
    // switch must exit this state and have the last word.
    _currentState = &newState;
    newState.Enter();
}

void AbilityStateMachine::Tick() {
    if (_currentState != nullptr)
        _currentState->Tick();
}

}  // namespace quorvane
