#pragma once
// The end of an endless run, when the castle falls or after the player gave up: time stops, the waves
// completed count for the cycle, the run's rewards and the talents' bonus join what the run earned and
// everything is granted at once, the run context ends with its reason, the result popup shows the wave and
// whether it is a record, the endless stage stops replacing the selected one, the interrupted-run snapshot
// is cleared (no stage is finished to clear it) and the game saves.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class EndlessModeSystem;
class EndlessRunContext;
class EndlessRunRewardProvider;
class GameplayRewardSystem;
class IGameplaySceneNavigation;
class IRunEndRewards;
class ISaveLoadDataService;
class RestoreGameplayRuntimeData;
class StageSystem;
class WaveSystem;

class EndlessRunEndState : public BaseGameplayState {
  public:
    EndlessRunEndState(ISaveLoadDataService& saveLoadDataService, StageSystem& stageSystem,
                       WaveSystem& waveSystem, IGameplaySceneNavigation& navigation,
                       GameplayRewardSystem& rewardSystem, IRunEndRewards& endRewards,
                       const EndlessRunRewardProvider& runRewards, EndlessRunContext& endlessRunContext,
                       EndlessModeSystem& endlessModeSystem,
                       RestoreGameplayRuntimeData& restoreGameplayRuntimeData);

    void Enter() override;
    bool IsRunEnd() const override { return true; }

  private:
    ISaveLoadDataService& _saveLoadDataService;
    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
    IGameplaySceneNavigation& _navigation;
    GameplayRewardSystem& _rewardSystem;
    IRunEndRewards& _endRewards;
    const EndlessRunRewardProvider& _runRewards;
    EndlessRunContext& _endlessRunContext;
    EndlessModeSystem& _endlessModeSystem;
    RestoreGameplayRuntimeData& _restoreGameplayRuntimeData;
};

}  // namespace quorvane
