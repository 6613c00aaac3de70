/*
 * Turns a surrender into a regular endless run end, the one state type it agrees to hand over to.
 */
#include "battle/run/states/endless_surrender_state.h"

#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/endless_run_end_state.h"
#include "meta/endless/endless_run_context.h"

namespace quorvane {

bool EndlessSurrenderState::CanHandOverTo(const BaseGameplayState& next) const {
    return dynamic_cast<const EndlessRunEndState*>(&next) != nullptr;
}

// Marked first, because the end state closes the run context on entry.
void EndlessSurrenderState::ApplySurrender() {
    _endlessRunContext.MarkSurrendered();
    StateMachine().Enter<EndlessRunEndState>();
}

}  // namespace quorvane
