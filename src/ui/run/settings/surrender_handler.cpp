/*
 * Enters SurrenderState on the run's state machine; whatever follows belongs to that state.
 */
#include "ui/run/settings/surrender_handler.h"

#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/surrender_state.h"

namespace quorvane {

void GameplaySurrenderHandler::Surrender() {
    _gameplayStateMachine.Enter<SurrenderState>();
}

}  // namespace quorvane
