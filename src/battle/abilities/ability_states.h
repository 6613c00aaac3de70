#pragma once
// The six states of an ability's state machine, which holds them.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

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

class InactiveAbilityState : public BaseAbilityState {
  public:
    using BaseAbilityState::BaseAbilityState;
    void Enter() override;
};

class ActiveAbilityState : public BaseAbilityState {
  public:
    using BaseAbilityState::BaseAbilityState;
    void Enter() override;
};

// Listens to its cooldown for the ability's whole life and acts on a finish only while current, so a
// fight's casts take no new subscription each.
class CooldownAbilityState : public BaseAbilityState {
  public:
    CooldownAbilityState(AbilityStateMachine& stateMachine, Ability& ability);
    void Enter() override;
    void Tick() override;
    void Exit() override;

  private:
    float _preparingCastTime = 0;
    bool _isCurrent = false;
    Connection _cooldownFinished;
};

class CastPendingAbilityState : public BaseAbilityState {
  public:
    using BaseAbilityState::BaseAbilityState;
    void Enter() override;
    void Tick() override;
};

class CastAbilityState : public BaseAbilityState {
  public:
    using BaseAbilityState::BaseAbilityState;
    void Enter() override;
    void Exit() override;

  private:
    void OnCastStart();
    void OnCastEnd();
};

class WaitForRoundAbilityState : public BaseAbilityState {
  public:
    using BaseAbilityState::BaseAbilityState;
    ~WaitForRoundAbilityState() override;
    void Enter() override;
    void Exit() override;

  private:
    void OnRoundStarted();

    Connection _roundStarted;
    // Round-start releases already scheduled, killed with the ability.
    std::vector<TweenHandle> _delayedReleases;
};

}  // namespace quorvane
