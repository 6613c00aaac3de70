#include "battle/run/gameplay_state_machine.h"

#include "engine/base/log.h"

namespace quorvane {

GameplayStateMachine::GameplayStateMachine(di::Container& container, BattleClock* clock)
    : _diContainer(container), _clock(clock) {}

GameplayStateMachine::~GameplayStateMachine() {
    if (_currentState != nullptr)
        _currentState->EndVisit();
}

void GameplayStateMachine::RegisterStates() {
    RegisterSharedStates();
    RegisterModeStates();
}

void GameplayStateMachine::RegisterSharedStates() {}

void GameplayStateMachine::RegisterState(std::type_index key, std::unique_ptr<BaseGameplayState> state) {
    state->Initialize(*this, _clock);
    if (_states.contains(key) && _currentState == _states.at(key).get())
        _currentState = nullptr;
    _states[key] = std::move(state);
}

void GameplayStateMachine::Enter(BaseGameplayState& state) {
    if (_currentState != nullptr && _currentState->IsRunEnd() && !_currentState->CanHandOverTo(state)) {
        log::Warn("[GameplayStateMachine] The run has ended; a later change of state is ignored");
        return;
    }
    if (BaseGameplayState* previous = _currentState) {
        previous->EndVisit();
        previous->Exit();
        OnStateExited(*previous);
    }
    _currentState = &state;
    state.BeginVisit();
    state.Enter();
    OnStateEntered(*_currentState);
}

}  // namespace quorvane
