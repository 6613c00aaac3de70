/*
 * Closes an endless run in one synchronous pass through Enter. The wave count and the record flag
 * are read first and handed on as plain values, so the later steps can change the run's state
 * without altering what the popup shows. Recording, rewards and the popup come before the cleanup
 * of the stage override and the snapshot, and the save closes the sequence.
 */
#include "battle/run/states/endless_run_end_state.h"

#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/run_end_rewards.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/waves/wave_system.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/audio_service.h"
#include "core/time/time_service.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_run_reward_provider.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

EndlessRunEndState::EndlessRunEndState(ISaveLoadDataService& saveLoadDataService, StageSystem& stageSystem,
                                       WaveSystem& waveSystem, IGameplaySceneNavigation& navigation,
                                       GameplayRewardSystem& rewardSystem, IRunEndRewards& endRewards,
                                       const EndlessRunRewardProvider& runRewards,
                                       EndlessRunContext& endlessRunContext,
                                       EndlessModeSystem& endlessModeSystem,
                                       RestoreGameplayRuntimeData& restoreGameplayRuntimeData)
    : _saveLoadDataService(saveLoadDataService),
      _stageSystem(stageSystem),
      _waveSystem(waveSystem),
      _navigation(navigation),
      _rewardSystem(rewardSystem),
      _endRewards(endRewards),
      _runRewards(runRewards),
      _endlessRunContext(endlessRunContext),
      _endlessModeSystem(endlessModeSystem),
      _restoreGameplayRuntimeData(restoreGameplayRuntimeData) {}

void EndlessRunEndState::Enter() {
    TimeService::Pause();
    AudioService::StopMusic();
    // Winning a wave moves the index on, so the index is the count of waves completed.
    const int waveReached = _waveSystem.WaveIndex();
    // Asked before ApplyRunResult and EndRun, so the flag reflects the record as it stood before
    // this run was counted.
    const bool isNewRecord = _endlessRunContext.IsNewRecord();
    // With the index at 7, waves 0 to 6 were won, and 7 goes to the result, the rewards and the
    // popup; the unfinished wave is not counted.
    _endlessModeSystem.ApplyRunResult(waveReached);
    _rewardSystem.AddReward(_runRewards.GetRunRewards(waveReached));
    _rewardSystem.AddReward(_endRewards.GetTalentBonusRewards());
    _rewardSystem.ClaimRewards();
    _endlessRunContext.EndRun();
    _navigation.OpenEndlessRunEndPopup(waveReached, isNewRecord);
    _stageSystem.OverrideStageData(nullptr);
    _restoreGameplayRuntimeData.ClearData();
    // Saving comes after ClearData, as an earlier save could still hold the snapshot of a run that
    // has ended.
    _saveLoadDataService.SaveAll();
}

}  // namespace quorvane
