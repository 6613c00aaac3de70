#pragma once
// When an ability casts: inactive, active (which decides by the definition where to go), cooling down,
// waiting for targets, casting, or waiting for the round to start. Each state is made once with the
// machine; SetState always exits and re-enters, so an Activate restarts the active state.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

#include <memory>
#include <vector>

namespace quorvane {

class Ability;
class AbilityStateMachine;

class BaseAbilityState {
  public:
    BaseAbilityState(AbilityStateMachine& stateMachine, Ability& ability)
        : _stateMachine(stateMachine), _ability(ability) {}
    virtual ~BaseAbilityState() = default;
    virtual void Enter() {}
    virtual void Tick() {}
    virtual void Exit() {}

  protected:
    AbilityStateMachine& _stateMachine;
    Ability& _ability;
};

class AbilityStateMachine {
  public:
    explicit AbilityStateMachine(Ability& ability);
    ~AbilityStateMachine();

    void SetState(BaseAbilityState& newState);
    void Tick();
    bool IsCasting() const { return _currentState == _castState.get(); }
    const BaseAbilityState* CurrentState() const { return _currentState; }

    BaseAbilityState& InactiveState() { return *_inactiveState; }
    BaseAbilityState& ActiveState() { return *_activeState; }
    BaseAbilityState& CooldownState() { return *_cooldownState; }
    BaseAbilityState& CastPendingAbilityState() { return *_castPendingState; }
    BaseAbilityState& CastState() { return *_castState; }
    BaseAbilityState& WaitForRoundState() { return *_waitForRoundState; }

  private:
    std::unique_ptr<BaseAbilityState> _inactiveState;
    std::unique_ptr<BaseAbilityState> _activeState;
    std::unique_ptr<BaseAbilityState> _cooldownState;
    std::unique_ptr<BaseAbilityState> _castPendingState;
    std::unique_ptr<BaseAbilityState> _castState;
    std::unique_ptr<BaseAbilityState> _waitForRoundState;
    BaseAbilityState* _currentState = nullptr;
};

}  // namespace quorvane
