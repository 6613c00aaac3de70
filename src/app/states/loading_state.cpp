/*
 * Holds the game in loading until the remote configuration is ready and the splash has had its
 * minimum time, then picks the state to go to. Enter prepares the restore data and listens for
 * both events; each of them leads to TryProceed, and the one that completes the conditions lets
 * Proceed run.
 */
#include "app/states/loading_state.h"

#include "app/states/game_state_machine.h"
#include "app/states/scene_states.h"
#include "battle/endless/endless_run_restore_resolver.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "core/loading/loading_progress_controller.h"
#include "core/remote_config/ab_test_service.h"
#include "engine/base/log.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

// Only keeps the references; nothing is asked of the services until Enter.
LoadingState::LoadingState(ABTestService& abTestService, LoadingProgressController& progressController,
                           StageSystem& stageSystem, RestoreGameplayRuntimeData& restoreGameplayRuntimeData,
                           TutorialsGameplayRuntimeData& tutorialsGameplayRuntimeData,
                           EndlessRunRestoreResolver& endlessRunRestoreResolver)
    : _abTestService(abTestService),
      _progressController(progressController),
      _stageSystem(stageSystem),
      _restoreGameplayRuntimeData(restoreGameplayRuntimeData),
      _tutorialsGameplayRuntimeData(tutorialsGameplayRuntimeData),
      _endlessRunRestoreResolver(endlessRunRestoreResolver) {}

void LoadingState::Enter() {
    // The configuration may have loaded before this state was entered, in which case waiting for
    // the event alone could last forever.
    _remoteConfigReady = _abTestService.IsLoaded();
    _tutorialsGameplayRuntimeData.Activate();
    // Done before anything can reach Proceed, which relies on the answer of CanRestoreProgress.
    _restoreGameplayRuntimeData.ValidateRestoreAvailability();
    _endlessRunRestoreResolver.ResolveSavedRun();
    _subscriptions += _abTestService.OnLoaded.Connect([this] {
        _remoteConfigReady = true;
        TryProceed();
    });
    _subscriptions += _progressController.OnMinimumSplashComplete.Connect([this] { TryProceed(); });
    // Started already when the logo scene came first; the splash minimum then counts from there.
    _progressController.StartProgress();
    // Covers the case where both conditions hold already. It stays last, since it may leave this
    // state and clear the subscriptions before it returns.
    TryProceed();
}

void LoadingState::Exit() {
    _subscriptions.Clear();
}

void LoadingState::TryProceed() {
    if (_isProceeding || !_remoteConfigReady || _progressController.IsWaitingMinimumSplash())
        return;
    // Set before Proceed, so an event arriving during the change of state cannot start a second
    // one.
    _isProceeding = true;
    Proceed();
}

void LoadingState::Proceed() {
    // A first start means the first stage is the furthest available and has not been attempted. A
    // battle to resume goes before it.
    const bool firstStart = _stageSystem.LastAvailableIndex() == 0 && _stageSystem.AttemptIndex() == 0;
    if (_restoreGameplayRuntimeData.CanRestoreProgress()) {
        // The battle reads the selected stage as it starts, so a resumed older stage must be chosen now,
        // not only its mode.
        const StageModeType mode = _restoreGameplayRuntimeData.CurrentModeType();
        const int stage = _restoreGameplayRuntimeData.CurrentStageIndex();
        log::Info("[LoadingState] Resuming stage {} in mode {}", stage, static_cast<int>(mode));
        _stageSystem.SetMode(mode);
        _stageSystem.SelectStage(mode, stage);
        Machine().Enter<GameplayState>();
    } else if (firstStart && Machine().GetState<GameplayState>().CanEnter()) {
        _stageSystem.SetMode(StageModeType::NORMAL);
        Machine().Enter<GameplayState>();
    } else {
        // Also a new player's start in a build without a battle scene.
        _stageSystem.SetMode(StageModeType::NORMAL);
        Machine().Enter<MenuState>();
    }
}

}  // namespace quorvane
