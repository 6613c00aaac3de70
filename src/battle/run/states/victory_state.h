#pragma once
// The last wave of a stage is won: confetti, and a second of game time later the stage is reported won
// with the castle's health, its victory rewards and the talents' bonus join the run's pending rewards,
// time stops and the result popup opens for the stage just won. The popup grants the rewards and saves.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class GameplayRewardSystem;
class IGameplaySceneNavigation;
class IRunCastle;
class IRunEndRewards;
class StageSystem;

class VictoryState : public BaseGameplayState {
  public:
    static constexpr float RESULT_DELAY = 1.0f;

    VictoryState(StageSystem& stageSystem, IGameplaySceneNavigation& navigation,
                 GameplayRewardSystem& rewardSystem, IRunEndRewards& endRewards, IRunCastle& castle);

    void Enter() override;
    bool IsRunEnd() const override { return true; }

  private:
    void ShowResult();

    StageSystem& _stageSystem;
    IGameplaySceneNavigation& _navigation;
    GameplayRewardSystem& _rewardSystem;
    IRunEndRewards& _endRewards;
    IRunCastle& _castle;
};

}  // namespace quorvane
