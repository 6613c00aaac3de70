/*
 * Celebrates first and settles the result after a delay. Unlike the defeat, it adds rewards
 * without claiming or saving them, which is left to the popup.
 */
#include "battle/run/states/victory_state.h"

#include "battle/run/gameplay_reward_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/run_castle.h"
#include "battle/run/run_end_rewards.h"
#include "core/sound/audio_service.h"
#include "core/time/time_service.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

VictoryState::VictoryState(StageSystem& stageSystem, IGameplaySceneNavigation& navigation,
                           GameplayRewardSystem& rewardSystem, IRunEndRewards& endRewards, IRunCastle& castle)
    : _stageSystem(stageSystem),
      _navigation(navigation),
      _rewardSystem(rewardSystem),
      _endRewards(endRewards),
      _castle(castle) {}

void VictoryState::Enter() {
    _navigation.ShowConfettiOverlay();
    // Time is not paused yet, because this delay counts game time and would not run out under a
    // pause.
    Delay(RESULT_DELAY, [this] { ShowResult(); });
}

void VictoryState::ShowResult() {
    // Taken first: winning the last available stage selects the next one.
    const int stageIndex = _stageSystem.SelectedStageIndex();
    // Fetched before StageFinished, for the same reason as the index: the selection may move on
    // with the win.
    const Rewards victoryRewards = _endRewards.GetVictoryRewards();
    // A win counts as full completion, so the rate is a fixed 1.0.
    _stageSystem.StageFinished(1.0f, _castle.CurrentHealthPercent());
    _rewardSystem.AddReward(victoryRewards);
    _rewardSystem.AddReward(_endRewards.GetTalentBonusRewards());
    TimeService::Pause();
    AudioService::StopMusic();
    _navigation.OpenVictoryPopup(stageIndex);
}

}  // namespace quorvane
