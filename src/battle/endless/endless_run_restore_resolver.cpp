/*
 * Decides whether a saved endless run goes on. A run of the current cycle is handed to the run
 * context and the stage system; one of another cycle has its snapshot cleared and touches neither.
 * A record that is not endless is left as it is.
 */
#include "battle/endless/endless_run_restore_resolver.h"

#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "engine/base/log.h"
#include "meta/endless/endless_mode_config.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

void EndlessRunRestoreResolver::ResolveSavedRun() {
    const EndlessRunSaveData record = _restoreGameplayRuntimeData.EndlessRun();
    if (!record.IsEndlessRun)
        return;
    if (record.CycleIndex != _endlessModeSystem.CycleIndex()) {
        log::Info(
            "[EndlessRunRestoreResolver] The interrupted endless run belongs to cycle {}, which is over; "
            "it is not resumed",
            record.CycleIndex);
        _restoreGameplayRuntimeData.ClearData();
        return;
    }
    // The context takes the cycle as index + 1, so a saved index of 2 arrives as 3.
    _endlessRunContext.RestoreRun(record.CycleIndex + 1, _endlessModeSystem.RunsStartedInCycle(),
                                  record.BestWaveBeforeRun, _restoreGameplayRuntimeData.WaveIndex());
    _stageSystem.OverrideStageData(_endlessModeConfig.EndlessStageData().Get());
}

}  // namespace quorvane
