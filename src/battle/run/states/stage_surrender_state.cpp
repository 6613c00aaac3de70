/*
 * Reports the given-up stage, saves and leaves for the menu, all within ApplySurrender.
 */
#include "battle/run/states/stage_surrender_state.h"

#include "battle/run/run_castle.h"
#include "battle/run/run_exit.h"
#include "battle/waves/wave_system.h"
#include "core/saves/save_load_data_service.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

StageSurrenderState::StageSurrenderState(ISaveLoadDataService& saveLoadDataService, StageSystem& stageSystem,
                                         WaveSystem& waveSystem, IRunExit& runExit, IRunCastle& castle)
    : _saveLoadDataService(saveLoadDataService),
      _stageSystem(stageSystem),
      _waveSystem(waveSystem),
      _runExit(runExit),
      _castle(castle) {}

void StageSurrenderState::ApplySurrender() {
    // Read once, so both reports get the same rate whatever StageAbandoned changes.
    const float completionRate = _waveSystem.TotalCompletionRate();
    _stageSystem.StageAbandoned(completionRate);
    _stageSystem.StageFinished(completionRate, _castle.CurrentHealthPercent());
    // Saved after both reports and before the menu opens, so the save includes the attempt.
    _saveLoadDataService.SaveAll();
    _runExit.EnterMenu();
}

}  // namespace quorvane
