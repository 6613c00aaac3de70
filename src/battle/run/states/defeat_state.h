#pragma once
// The castle of a stage has fallen: time stops, the defeat rewards and the talents' bonus join what the
// run earned and everything is granted at once, the stage is reported with how far the run came and the
// castle's health, the result popup opens and the game saves.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class GameplayRewardSystem;
class IGameplaySceneNavigation;
class IRunCastle;
class IRunEndRewards;
class ISaveLoadDataService;
class StageSystem;
class WaveSystem;

class DefeatState : public BaseGameplayState {
  public:
    DefeatState(StageSystem& stageSystem, WaveSystem& waveSystem, IGameplaySceneNavigation& navigation,
                GameplayRewardSystem& rewardSystem, IRunEndRewards& endRewards, IRunCastle& castle,
                ISaveLoadDataService& saveLoadDataService);

    void Enter() override;
    bool IsRunEnd() const override { return true; }

  private:
    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
    IGameplaySceneNavigation& _navigation;
    GameplayRewardSystem& _rewardSystem;
    IRunEndRewards& _endRewards;
    IRunCastle& _castle;
    ISaveLoadDataService& _saveLoadDataService;
};

}  // namespace quorvane
