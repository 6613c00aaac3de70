#pragma once
// The states that each show a scene of their own behind the curtain: the menu, a stage battle, an arena
// battle and the start of an endless run. A state whose scene this build lacks is refused (the machine
// logs it) and the game stays where it was.

#include "app/states/base_game_state.h"

#include <cstdint>

namespace quorvane {

class AnalyticsUILocationTracker;
class ArenaMatchFlow;
class EndlessModeConfig;
class EndlessModeSystem;
class EndlessRunContext;
class EndlessTicketSystem;
class EnergySystem;
class ISaveLoadDataService;
class InterstitialAdTracker;
class RestoreGameplayRuntimeData;
class SceneController;
class StageSystem;
class UIProjectHolder;
class VantorAnalyticsEvents;
struct SoundsConfig;

// Which menu page to open when the menu scene has loaded.
enum class MenuNavigationPage : std::int32_t { Default = 0, Arena = 1, EndlessMode = 2 };

class MenuState final : public BaseGameState {
  public:
    static constexpr const char* kScene = "MenuScene";

    MenuState(SceneController& sceneController, ISaveLoadDataService& saveLoadDataService,
              const SoundsConfig& soundsConfig, const UIProjectHolder& uiProjectHolder,
              AnalyticsUILocationTracker& locationTracker);
    bool CanEnter() const override;
    void Enter() override;
    void Exit() override;

    // Written before the menu is entered; read and reset by the menu scene.
    MenuNavigationPage PendingPage = MenuNavigationPage::Default;

  private:
    SceneController& _sceneController;
    ISaveLoadDataService& _saveLoadDataService;
    const SoundsConfig& _soundsConfig;
    const UIProjectHolder& _uiProjectHolder;
    AnalyticsUILocationTracker& _locationTracker;
};

class GameplayState final : public BaseGameState {
  public:
    static constexpr const char* kScene = "GameplayScene";

    GameplayState(SceneController& sceneController, EnergySystem& energySystem,
                  RestoreGameplayRuntimeData& restoreGameplayRuntimeData,
                  const UIProjectHolder& uiProjectHolder, AnalyticsUILocationTracker& locationTracker);
    bool CanEnter() const override;
    void Enter() override;

  private:
    SceneController& _sceneController;
    EnergySystem& _energySystem;
    RestoreGameplayRuntimeData& _restoreGameplayRuntimeData;
    const UIProjectHolder& _uiProjectHolder;
    AnalyticsUILocationTracker& _locationTracker;
};

// Entering spends a ticket and stakes the rating before the scene loads, and saves at once, so the match's
// entry holds whatever becomes of the match. Without a ticket the state is not entered.
class ArenaState final : public BaseGameState {
  public:
    static constexpr const char* kScene = "ArenaScene";

    ArenaState(SceneController& sceneController, ISaveLoadDataService& saveLoadDataService,
               AnalyticsUILocationTracker& locationTracker, InterstitialAdTracker& interstitialAdTracker,
               ArenaMatchFlow& arenaMatchFlow);
    bool CanEnter() const override;
    void Enter() override;

  private:
    SceneController& _sceneController;
    ISaveLoadDataService& _saveLoadDataService;
    AnalyticsUILocationTracker& _locationTracker;
    InterstitialAdTracker& _interstitialAdTracker;
    ArenaMatchFlow& _arenaMatchFlow;
};

// The start of an endless run: a ticket is spent and the run counted in the cycle before the battle scene
// loads, the run context begins with the cycle's best wave so far, the endless stage replaces the selected
// stage, and the game saves at once, so the ticket stays spent whatever becomes of the run. Without a
// ticket the state is not entered.
class EndlessModeState final : public BaseGameState {
  public:
    static constexpr const char* kScene = "GameplayScene";

    EndlessModeState(SceneController& sceneController, StageSystem& stageSystem,
                     const EndlessModeConfig& endlessModeConfig, EndlessModeSystem& endlessModeSystem,
                     EndlessTicketSystem& endlessTicketSystem, EndlessRunContext& endlessRunContext,
                     ISaveLoadDataService& saveLoadDataService, const UIProjectHolder& uiProjectHolder,
                     AnalyticsUILocationTracker& locationTracker,
                     VantorAnalyticsEvents& vantorAnalyticsEvents);
    bool CanEnter() const override;
    void Enter() override;

  private:
    SceneController& _sceneController;
    StageSystem& _stageSystem;
    const EndlessModeConfig& _endlessModeConfig;
    EndlessModeSystem& _endlessModeSystem;
    EndlessTicketSystem& _endlessTicketSystem;
    EndlessRunContext& _endlessRunContext;
    ISaveLoadDataService& _saveLoadDataService;
    const UIProjectHolder& _uiProjectHolder;
    AnalyticsUILocationTracker& _locationTracker;
    VantorAnalyticsEvents& _vantorAnalyticsEvents;
};

}  // namespace quorvane
