#pragma once
// Applies the developer switches when a battle scene starts, in development runs only: animations
// skipped, the game speed, the forced stage, the seeds of every battle channel, a wave limit and skipped
// waves. With an auto-play strategy it also plays the run's decisions itself: each level-up pick (forced
// picks first, then preferred upgrades, then upgrades of preferred units, else a random card of the
// offer) and, with a placement config, the cards of the hand.
//
// It also spends the mystery shop's cards. The boss chest's runes and rock-paper-scissors join when their
// mini-games exist; the
// stage's own debug settings (heroes, unit cards, player upgrades) join with the forced-stage tools.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

#include <memory>

namespace quorvane {

class BaseGameplayUpgrade;
class BuildingPlacementSimulator;
class BuildingPlacementSystem;
class GameplayConfig;
class GameplayInventorySystem;
class GameplayStateMachine;
class GameplayUpgradesPresenter;
class GameplayUpgradesSystem;
class GridExpandSystem;
class IAutoPlayPanels;
class MysteryCardShopSimulator;
class MysteryCardShopSystem;
class StageSystem;
class TweenRunner;
class UnitRepository;
class WaveSystem;
struct GameplayDebugSettings;

class GameplayDebugSystem {
  public:
    struct Collaborators {
        GameplayDebugSettings& settings;
        StageSystem& stageSystem;
        IAutoPlayPanels& panels;
        GameplayUpgradesSystem& upgradesSystem;
        GameplayUpgradesPresenter& upgradesPresenter;
        WaveSystem& waveSystem;
        GameplayStateMachine& stateMachine;
        BuildingPlacementSystem& placementSystem;
        GridExpandSystem& gridExpandSystem;
        UnitRepository& enemyUnits;
        // The scene's, for the panel's close a frame after the last pick.
        TweenRunner& tweens;
        // The mystery card shop that auto-play buys from; none: it buys nothing.
        MysteryCardShopSystem* mysteryCardShop = nullptr;
        GameplayInventorySystem* inventory = nullptr;
        const GameplayConfig* gameplayConfig = nullptr;
    };

    explicit GameplayDebugSystem(Collaborators collaborators);
    ~GameplayDebugSystem();
    GameplayDebugSystem(const GameplayDebugSystem&) = delete;
    GameplayDebugSystem& operator=(const GameplayDebugSystem&) = delete;

    bool IsDebugMode() const;
    bool CanUseSimulationSettings() const;

    // Once, right after the scene's time was reset and before any other scene system starts.
    void Initialize();
    void Dispose();

    // Runs each time the upgrades panel has put an offer's cards on screen.
    void SelectUpgrade();

  private:
    const BaseGameplayUpgrade& ChooseUpgrade() const;
    void OnWaveStarted();
    void OnStateEntered();

    Collaborators _c;
    std::unique_ptr<BuildingPlacementSimulator> _placementSimulator;
    std::unique_ptr<MysteryCardShopSimulator> _mysteryCardShopSimulator;
    TweenHandle _closePanel;
    Connections _connections;
};

}  // namespace quorvane
