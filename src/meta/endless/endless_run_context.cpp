/*
 * Starting a run is a restore at wave 0, and each restore sets the end reason back to defeat,
 * which holds unless a surrender is marked before the end.
 */
#include "meta/endless/endless_run_context.h"

namespace quorvane {

void EndlessRunContext::BeginRun(int cycleNumber, int runAttempt, int bestWaveBeforeRun) {
    RestoreRun(cycleNumber, runAttempt, bestWaveBeforeRun, 0);
}

void EndlessRunContext::RestoreRun(int cycleNumber, int runAttempt, int bestWaveBeforeRun, int waveReached) {
    _cycleNumber = cycleNumber;
    _runAttempt = runAttempt;
    _bestWaveBeforeRun = bestWaveBeforeRun;
    _waveReached = waveReached;
    _endReason = EndlessRunEndReason::DEFEAT;
    _isEndlessRun = true;
}

void EndlessRunContext::EndRun() {
    // Raised before the flag drops, so listeners still see IsEndlessRun as true.
    _onRunEnded(_endReason);
    _isEndlessRun = false;
}

}  // namespace quorvane
