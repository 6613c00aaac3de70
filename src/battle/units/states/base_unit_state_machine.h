#pragma once
// The behaviour state machine of one unit, built once per pooled unit and re-entered at every spawn. All
// machines share the follow, attack, stun and spawning-wait states; the enemy, player and jungle
// protector machines add theirs and choose what "no target" and "follow" mean.

#include "battle/units/states/unit_state.h"

#include <memory>

namespace quorvane {

class BaseUnit;

class BaseUnitStateMachine {
  public:
    explicit BaseUnitStateMachine(BaseUnit& unit);
    virtual ~BaseUnitStateMachine();
    BaseUnitStateMachine(const BaseUnitStateMachine&) = delete;
    BaseUnitStateMachine& operator=(const BaseUnitStateMachine&) = delete;

    // Null is refused with an error; the current state again does nothing.
    virtual void SetState(IUnitState* newState);
    void Update();

    IUnitState* CurrentState() const { return _currentState; }
    virtual IUnitState* TargetFollowState() { return _targetFollowState.get(); }
    virtual IUnitState* NoTargetState() { return _noTargetState; }
    IUnitState* TargetAttackState() { return _targetAttackState.get(); }
    IUnitState* StunState() { return _stunState.get(); }
    IUnitState* SpawningWaitState() { return _spawningWaitState.get(); }
    IUnitState* InitialState() { return _initialState; }
    BaseUnit& Unit() const { return _unit; }

  protected:
    BaseUnit& _unit;
    IUnitState* _noTargetState = nullptr;
    IUnitState* _initialState = nullptr;

  private:
    IUnitState* _currentState = nullptr;
    std::unique_ptr<IUnitState> _targetFollowState;
    std::unique_ptr<IUnitState> _targetAttackState;
    std::unique_ptr<IUnitState> _stunState;
    std::unique_ptr<IUnitState> _spawningWaitState;
};

}  // namespace quorvane
