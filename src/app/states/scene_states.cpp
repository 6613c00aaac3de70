/*
 * Moves the game between its main scenes: each state checks in CanEnter that its scene exists, and
 * in Enter sets the analytics location and asks SceneController for a fading load. Enter does not
 * repeat the checks, so CanEnter has to be asked first. LoadFading comes last in each Enter, so
 * the work above it is done before the new scene loads. What should wait for the scene goes into
 * the callback, as the energy cost does in GameplayState.
 */
#include "app/states/scene_states.h"

#include "app/states/scene_controller.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/saves/save_load_data_service.h"
#include "core/sound/audio_service.h"
#include "core/sound/sound_data.h"
#include "core/time/time_service.h"
#include "engine/base/log.h"
#include "meta/arena/arena_match_flow.h"
#include "meta/economy/energy_system.h"
#include "meta/endless/endless_mode_config.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/stages/stage_system.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/project/ui_tutorial_tap.h"

namespace quorvane {
namespace {

// A tutorial's mark left pointing into the scene being left would stay over the curtain until it goes.
void HideTutorialTap(const UIProjectHolder& holder) {
    // The holder may have no tutorial tap, and then there is nothing to hide.
    if (UITutorialTap* tap = holder.TutorialTap())
        tap->Hide();
}

}  // namespace

MenuState::MenuState(SceneController& sceneController, ISaveLoadDataService& saveLoadDataService,
                     const SoundsConfig& soundsConfig, const UIProjectHolder& uiProjectHolder,
                     AnalyticsUILocationTracker& locationTracker)
    : _sceneController(sceneController),
      _saveLoadDataService(saveLoadDataService),
      _soundsConfig(soundsConfig),
      _uiProjectHolder(uiProjectHolder),
      _locationTracker(locationTracker) {}

bool MenuState::CanEnter() const {
    return _sceneController.HasScene(kScene);
}

void MenuState::Enter() {
    _locationTracker.SetLocation(UIInteractionLocation::MainMenu);
    AudioService::PlayMusic(&_soundsConfig.menuMusic);
    TimeService::Reset();
    HideTutorialTap(_uiProjectHolder);
    // If the menu scene is already active, the controller loads nothing and only closes and opens
    // the curtain.
    _sceneController.LoadFading(kScene);
}

// Ends the music that Enter started and saves on the way out, so changes made in the menu do not
// wait for a later save.
void MenuState::Exit() {
    AudioService::StopMusic();
    _saveLoadDataService.SaveAll();
}

GameplayState::GameplayState(SceneController& sceneController, EnergySystem& energySystem,
                             RestoreGameplayRuntimeData& restoreGameplayRuntimeData,
                             const UIProjectHolder& uiProjectHolder,
                             AnalyticsUILocationTracker& locationTracker)
    : _sceneController(sceneController),
      _energySystem(energySystem),
      _restoreGameplayRuntimeData(restoreGameplayRuntimeData),
      _uiProjectHolder(uiProjectHolder),
      _locationTracker(locationTracker) {}

bool GameplayState::CanEnter() const {
    return _sceneController.HasScene(kScene);
}

void GameplayState::Enter() {
    _locationTracker.SetLocation(UIInteractionLocation::Gameplay);
    HideTutorialTap(_uiProjectHolder);
    // Energy is taken in the callback, after the scene has loaded and before the curtain opens, so
    // a load that fails costs none. CanRestoreProgress is asked at that moment, not when the state
    // is entered. The callback holds `this`, so the state has to outlive the load.
    _sceneController.LoadFading(kScene, [this] {
        // A resumed run was paid for when it began.
        if (!_restoreGameplayRuntimeData.CanRestoreProgress())
            _energySystem.SpendBySession();
    });
}

ArenaState::ArenaState(SceneController& sceneController, ISaveLoadDataService& saveLoadDataService,
                       AnalyticsUILocationTracker& locationTracker,
                       InterstitialAdTracker& interstitialAdTracker, ArenaMatchFlow& arenaMatchFlow)
    : _sceneController(sceneController),
      _saveLoadDataService(saveLoadDataService),
      _locationTracker(locationTracker),
      _interstitialAdTracker(interstitialAdTracker),
      _arenaMatchFlow(arenaMatchFlow) {}

bool ArenaState::CanEnter() const {
    if (!_sceneController.HasScene(kScene))
        return false;
    // Asked after the scene check, so a build without the arena scene refuses without the ticket
    // warning.
    if (!_arenaMatchFlow.CanEnterMatch()) {
        log::Warn("[ArenaState] No arena ticket left: the match is not entered");
        return false;
    }
    return true;
}

void ArenaState::Enter() {
    _locationTracker.SetLocation(UIInteractionLocation::Arena);
    _arenaMatchFlow.EnterMatch();
    _interstitialAdTracker.RegisterArenaMatchStarted();
    // Comes after EnterMatch, so the save sees what entering has changed.
    _saveLoadDataService.SaveAll();
    _sceneController.LoadFading(kScene);
}

EndlessModeState::EndlessModeState(
    SceneController& sceneController, StageSystem& stageSystem, const EndlessModeConfig& endlessModeConfig,
    EndlessModeSystem& endlessModeSystem, EndlessTicketSystem& endlessTicketSystem,
    EndlessRunContext& endlessRunContext, ISaveLoadDataService& saveLoadDataService,
    const UIProjectHolder& uiProjectHolder, AnalyticsUILocationTracker& locationTracker,
    VantorAnalyticsEvents& vantorAnalyticsEvents)
    : _sceneController(sceneController),
      _stageSystem(stageSystem),
      _endlessModeConfig(endlessModeConfig),
      _endlessModeSystem(endlessModeSystem),
      _endlessTicketSystem(endlessTicketSystem),
      _endlessRunContext(endlessRunContext),
      _saveLoadDataService(saveLoadDataService),
      _uiProjectHolder(uiProjectHolder),
      _locationTracker(locationTracker),
      _vantorAnalyticsEvents(vantorAnalyticsEvents) {}

bool EndlessModeState::CanEnter() const {
    if (!_sceneController.HasScene(kScene))
        return false;
    // Enter hands this same stage to OverrideStageData without a check of its own, so a missing
    // stage has to be caught here, before a ticket is spent.
    if (_endlessModeConfig.EndlessStageData().Get() == nullptr) {
        log::Error("[EndlessModeState] The endless mode has no stage: no run is started");
        return false;
    }
    if (!_endlessTicketSystem.HasTickets()) {
        log::Warn("[EndlessModeState] No endless ticket left: the run is not started");
        return false;
    }
    return true;
}

void EndlessModeState::Enter() {
    _locationTracker.SetLocation(UIInteractionLocation::EndlessMode);
    HideTutorialTap(_uiProjectHolder);
    _endlessTicketSystem.SpendTicket();
    // Counted before the run begins, so the run's attempt includes it.
    _endlessModeSystem.RegisterRunStarted();
    // The index goes in plus one: a cycle index of 0 begins the run as cycle 1. The analytics call
    // below adds one in the same way, and the two must stay in step.
    _endlessRunContext.BeginRun(_endlessModeSystem.CycleIndex() + 1, _endlessModeSystem.RunsStartedInCycle(),
                                _endlessModeSystem.BestWaveInCycle());
    // The scene loaded below is the one GameplayState uses, so the stage has to be replaced before
    // the load.
    _stageSystem.OverrideStageData(_endlessModeConfig.EndlessStageData().Get());
    // Saved once the ticket and the run count have changed; moved higher, the save would miss
    // them.
    _saveLoadDataService.SaveAll();
    _vantorAnalyticsEvents.TrackEndlessRunStarted(_endlessModeSystem.CycleIndex() + 1,
                                                  _endlessModeSystem.RunsStartedInCycle());
    _sceneController.LoadFading(kScene);
}

}  // namespace quorvane
