#pragma once
// When an ability casts: inactive, active (which decides by the definition where to go), cooling down,
// waiting for targets, casting, or waiting for the round to start. Each state is made once with the
// machine and held in it; SetState always exits and re-enters, so an Activate restarts the active state.

#include "battle/abilities/ability_states.h"

namespace quorvane {

class AbilityStateMachine {
  public:
    explicit AbilityStateMachine(Ability& ability);
    ~AbilityStateMachine();

    void SetState(BaseAbilityState& newState);
    void Tick();
    bool IsCasting() const { return _currentState == &_castState; }
    const BaseAbilityState* CurrentState() const { return _currentState; }

    BaseAbilityState& InactiveState() { return _inactiveState; }
    BaseAbilityState& ActiveState() { return _activeState; }
    BaseAbilityState& CooldownState() { return _cooldownState; }
    BaseAbilityState& CastPendingAbilityState() { return _castPendingState; }
    BaseAbilityState& CastState() { return _castState; }
    BaseAbilityState& WaitForRoundState() { return _waitForRoundState; }

  private:
    // In place, beside the current one: every ability of every unit is ticked every frame.
    InactiveAbilityState _inactiveState;
    ActiveAbilityState _activeState;
    CooldownAbilityState _cooldownState;
    quorvane::CastPendingAbilityState _castPendingState;
    CastAbilityState _castState;
    WaitForRoundAbilityState _waitForRoundState;
    BaseAbilityState* _currentState = nullptr;
};

}  // namespace quorvane
