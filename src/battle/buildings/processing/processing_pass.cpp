/*
 * Schedules a pass's next step and delivers its completion.
 */
#include "battle/buildings/processing/processing_pass.h"

#include "battle/combat/battle_clock.h"

namespace quorvane {

void ProcessingPass::Wait(float seconds, std::function<void()> then) {
    _pendingWait = _clock.DelayedCall(seconds, std::move(then));
}

void ProcessingPass::Complete() {
    // Emptied before the call, so a completion that begins this pass again does not lose its new
    // callback.
    std::function<void()> onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    if (onComplete)
        onComplete();
}

}  // namespace quorvane
