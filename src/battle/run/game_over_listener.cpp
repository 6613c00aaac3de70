/*
 * Connects to the castle's death and enters the end state that the derived listener picks,
 * DefeatState for a stage or EndlessRunEndState for an endless run.
 */
#include "battle/run/game_over_listener.h"

#include "battle/run/gameplay_debug_settings.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/run_castle.h"
#include "battle/run/states/defeat_state.h"
#include "battle/run/states/endless_run_end_state.h"

namespace quorvane {

BaseGameOverListener::BaseGameOverListener(IRunCastle& castle, const GameplayDebugSettings& debugSettings,
                                           GameplayStateMachine& stateMachine)
    : _castle(castle), _debugSettings(debugSettings), _stateMachine(stateMachine) {}

void BaseGameOverListener::Initialize() {
    _connections += _castle.OnDied().Connect([this] { OnCastleDied(); });
}

void BaseGameOverListener::OnCastleDied() {
    // The flag is read at the moment of death, so switching the simulation on or off after
    // Initialize still takes effect.
    if (!_debugSettings.IsSimulationRunning)
        EnterGameOverState();
}

void StageGameOverListener::EnterGameOverState() {
    StateMachine().Enter<DefeatState>();
}

void EndlessGameOverListener::EnterGameOverState() {
    StateMachine().Enter<EndlessRunEndState>();
}

}  // namespace quorvane
