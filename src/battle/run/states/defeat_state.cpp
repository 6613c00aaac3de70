/*
 * Settles a lost run synchronously within Enter: rewards first, then the stage result, the popup,
 * and last the save, so that it covers everything before it. No further state is entered from
 * here.
 */
#include "battle/run/states/defeat_state.h"

#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_end_rewards.h"
#include "battle/waves/wave_system.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/audio_service.h"
#include "core/time/time_service.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

DefeatState::DefeatState(StageSystem& stageSystem, WaveSystem& waveSystem,
                         IGameplaySceneNavigation& navigation, GameplayRewardSystem& rewardSystem,
                         IRunEndRewards& endRewards, IRunCastle& castle,
                         ISaveLoadDataService& saveLoadDataService)
    : _stageSystem(stageSystem),
      _waveSystem(waveSystem),
      _navigation(navigation),
      _rewardSystem(rewardSystem),
      _endRewards(endRewards),
      _castle(castle),
      _saveLoadDataService(saveLoadDataService) {}

void DefeatState::Enter() {
    TimeService::Pause();
    AudioService::StopMusic();
    _rewardSystem.AddReward(_endRewards.GetDefeatRewards());
    _rewardSystem.AddReward(_endRewards.GetTalentBonusRewards());
    // Claims only after both additions, so the defeat rewards and the talent bonus fall under the
    // same claim.
    _rewardSystem.ClaimRewards();
    // Read before StageFinished, so the popup gets the stage just lost even if reporting the
    // result changes the selection.
    const int stageIndex = _stageSystem.SelectedStageIndex();
    _stageSystem.StageFinished(_waveSystem.TotalCompletionRate(), _castle.CurrentHealthPercent());
    _navigation.OpenDefeatPopup(stageIndex);
    _saveLoadDataService.SaveAll();
}

}  // namespace quorvane
