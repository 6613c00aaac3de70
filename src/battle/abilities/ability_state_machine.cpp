#include "battle/abilities/ability_state_machine.h"

#include "battle/abilities/ability_states.h"

namespace quorvane {

AbilityStateMachine::AbilityStateMachine(Ability& ability)
    : _inactiveState(std::make_unique<InactiveAbilityState>(*this, ability)),
      _activeState(std::make_unique<ActiveAbilityState>(*this, ability)),
      _cooldownState(std::make_unique<CooldownAbilityState>(*this, ability)),
      _castPendingState(std::make_unique<quorvane::CastPendingAbilityState>(*this, ability)),
      _castState(std::make_unique<CastAbilityState>(*this, ability)),
      _waitForRoundState(std::make_unique<WaitForRoundAbilityState>(*this, ability)) {
    SetState(*_inactiveState);
}

AbilityStateMachine::~AbilityStateMachine() = default;

void AbilityStateMachine::SetState(BaseAbilityState& newState) {
    if (_currentState != nullptr)
        _currentState->Exit();
    _currentState = &newState;
    newState.Enter();
}

void AbilityStateMachine::Tick() {
    if (_currentState != nullptr)
        _currentState->Tick();
}

}  // namespace quorvane
