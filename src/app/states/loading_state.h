#pragma once
// The first state: it waits, in the loading scene, for the remote configuration and for the splash's
// shortest time, then picks where the player starts, once per process. A new player or an interrupted
// run goes straight into a battle (an endless one as an endless run, unless its cycle is over); anyone
// else into the menu. It loads no scene of its own.

#include "app/states/base_game_state.h"
#include "engine/base/event.h"

namespace quorvane {

class ABTestService;
class EndlessRunRestoreResolver;
class LoadingProgressController;
class RestoreGameplayRuntimeData;
class StageSystem;
class TutorialsGameplayRuntimeData;

class LoadingState final : public BaseGameState {
  public:
    static constexpr const char* kScene = "LoadingScene";

    LoadingState(ABTestService& abTestService, LoadingProgressController& progressController,
                 StageSystem& stageSystem, RestoreGameplayRuntimeData& restoreGameplayRuntimeData,
                 TutorialsGameplayRuntimeData& tutorialsGameplayRuntimeData,
                 EndlessRunRestoreResolver& endlessRunRestoreResolver);

    void Enter() override;
    void Exit() override;

  private:
    void TryProceed();
    void Proceed();

    ABTestService& _abTestService;
    LoadingProgressController& _progressController;
    StageSystem& _stageSystem;
    RestoreGameplayRuntimeData& _restoreGameplayRuntimeData;
    TutorialsGameplayRuntimeData& _tutorialsGameplayRuntimeData;
    EndlessRunRestoreResolver& _endlessRunRestoreResolver;
    Connections _subscriptions;
    bool _isProceeding = false;
    bool _remoteConfigReady = false;
};

}  // namespace quorvane
